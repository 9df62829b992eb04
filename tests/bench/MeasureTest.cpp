// The benchmark's arithmetic, on figures given rather than timed: which
// rounds run in which order, how a ratio is taken from its pairs, which
// parts the arguments choose and which pages a scroll samples. A fault here
// would judge every target line wrongly without any figure looking odd.
#include "Figures.h"
#include "Measure.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(MeasureRoundsTest, TurnsTheOrderEachRoundAndRunsThreeRoundsAtLeast)
{
    std::vector<int> order;
    const auto side = [&order](int number) {
        return [&order, number] {
            order.push_back(number);
            return 10.0 * number;
        };
    };
    const Rounds rounds = measureRounds(1, {side(0), side(1), side(2)});

    ASSERT_EQ(rounds.size(), static_cast<std::size_t>(leastPairs));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 1, 2, 0, 2, 0, 1}));
    // Each round keeps each side's time in the side's own place, whatever
    // order they ran in.
    for (const std::vector<double>& round : rounds)
        EXPECT_EQ(round, (std::vector<double>{0, 10, 20}));
}

TEST(PairedRatioTest, TakesTheMedianOfEachPairsRatioWithItsSpread)
{
    struct Case {
        const char* name;
        std::vector<double> program;
        std::vector<double> baseline;
        double median;
        double lowest;
        double highest;
    };
    const Case cases[] = {
        // A round slowed by the machine slows both sides: its pair's ratio
        // stays, where the fastest of each side would give 1/4.
        {"load hits a whole round", {1, 4, 1.1}, {1, 4, 1}, 1, 1, 1.1},
        {"an odd count's middle pair", {3, 1, 2}, {1, 1, 1}, 2, 1, 3},
        {"an even count's middle two", {1, 2, 3, 4}, {1, 1, 1, 1}, 2.5, 1, 4},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const PairedRatio paired = pairedRatio(row.program, row.baseline);
        EXPECT_DOUBLE_EQ(paired.median, row.median);
        EXPECT_DOUBLE_EQ(paired.lowest, row.lowest);
        EXPECT_DOUBLE_EQ(paired.highest, row.highest);
        EXPECT_EQ(paired.pairs, static_cast<int>(row.program.size()));
    }
    EXPECT_THROW(pairedRatio(std::vector<double>{1, 2}, std::vector<double>{1}), std::invalid_argument);
    EXPECT_THROW(pairedRatio(std::vector<double>{}, std::vector<double>{}), std::invalid_argument);
}

TEST(PairedRatioTest, PairsTheSidesOfTheSameRound)
{
    const Rounds rounds{{2, 9, 1}, {8, 9, 4}, {3, 9, 1}};
    const PairedRatio paired = pairedRatio(rounds, 0, 2);
    EXPECT_DOUBLE_EQ(paired.median, 2);
    EXPECT_DOUBLE_EQ(paired.lowest, 2);
    EXPECT_DOUBLE_EQ(paired.highest, 3);
    EXPECT_DOUBLE_EQ(paired.programSeconds, 3);
    EXPECT_DOUBLE_EQ(paired.baselineSeconds, 1);
}

TEST(BenchChoiceTest, RunsTheNamedPartsAloneAndRefusesUnknownNames)
{
    std::string program = "bench";
    std::string scroll = "scroll";
    std::string paste = "paste";
    std::string unknown = "scrolling";

    char* none[] = {program.data()};
    for (const BenchPart& part : benchParts)
        EXPECT_TRUE(benchChoice(1, none).chosen(part.name)) << part.name;

    char* two[] = {program.data(), scroll.data(), paste.data()};
    const BenchChoice choice = benchChoice(3, two);
    for (const BenchPart& part : benchParts)
        EXPECT_EQ(choice.chosen(part.name), part.name == scroll || part.name == paste) << part.name;

    char* wrong[] = {program.data(), unknown.data()};
    try {
        benchChoice(2, wrong);
        ADD_FAILURE() << "an unknown part was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("erase, gap, scroll"), std::string::npos) << error.what();
    }
}

TEST(BenchChoiceTest, SmallDividesEveryCount)
{
    std::string program = "bench";
    std::string small = "--small";
    char* arguments[] = {program.data(), small.data()};
    EXPECT_EQ(sized(100'000), 100'000);
    EXPECT_TRUE(benchChoice(2, arguments).chosen("erase"));
    EXPECT_EQ(sized(100'000), 100'000 / smallDivisor);
    EXPECT_EQ(sized(1), 1);
}

TEST(SampleTopTest, SpreadsTheSampledPagesFromTheTopToTheLastTop)
{
    for (const int lastTop : {scrollSamplePages / 2, 99'980}) {
        SCOPED_TRACE(lastTop);
        EXPECT_EQ(sampleTop(0, lastTop), 0);
        EXPECT_EQ(sampleTop(scrollSamplePages - 1, lastTop), lastTop);
        for (int sample = 1; sample < scrollSamplePages; ++sample)
            EXPECT_LE(sampleTop(sample - 1, lastTop), sampleTop(sample, lastTop));
    }
}

}  // namespace
