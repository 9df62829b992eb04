// The window's progress bar stepped as a run steps it: the count it gives
// back stays exact while the control, which repaints on every position it is
// told, hears of a step only when the bar would look different.
#include "Form1Window.h"
#include "Win32ProgressBar.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>

namespace {

struct BarRun {
    const char* name;
    int files;          // when not a number to each pixel
    int filesPerPixel;  // 0: `files` files
};

void PrintTo(const BarRun& run, std::ostream* out)
{
    *out << run.name;
}

class ProgressBarTest : public ::testing::TestWithParam<BarRun> {};

int controlPosition(HWND bar)
{
    return static_cast<int>(SendMessageW(bar, PBM_GETPOS, 0, 0));
}

int filled(std::int64_t width, int position, int maximum)
{
    return static_cast<int>(width * position / maximum);
}

TEST_P(ProgressBarTest, CountsEveryStepAndShowsEachWidthItWouldDraw)
{
    Form1Window window;
    const HWND control = window.control("ProgressBar1");
    Win32ProgressBar bar(control);
    RECT client{};
    ASSERT_TRUE(GetClientRect(control, &client));
    const int width = client.right - client.left;
    ASSERT_GT(width, 0);
    const BarRun run = GetParam();
    const int files = run.filesPerPixel > 0 ? run.filesPerPixel * width : run.files;

    // Twice, as two runs in one session: the second starts from the first's end.
    for (const int maximum : {files, files / 2 + 1}) {
        bar.setPosition(0);
        bar.setMax(maximum);
        EXPECT_EQ(controlPosition(control), 0);
        std::set<int> told;
        for (int step = 1; step <= maximum; ++step) {
            bar.setPosition(bar.Position() + 1);
            ASSERT_EQ(bar.Position(), step);
            const int shown = controlPosition(control);
            ASSERT_EQ(filled(width, shown, maximum), filled(width, step, maximum)) << "at step " << step;
            told.insert(shown);
        }
        EXPECT_EQ(controlPosition(control), maximum) << "the control ends at the whole count";
        EXPECT_LE(told.size(), static_cast<std::size_t>(width) + 1);
        // Past the end, as the control does: kept at the end.
        bar.setPosition(maximum + 1);
        EXPECT_EQ(bar.Position(), maximum);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ProgressBarTest,
                         ::testing::Values(BarRun{"FewerFilesThanPixels", 7, 0}, BarRun{"ManyFilesToEachPixel", 0, 20}),
                         [](const ::testing::TestParamInfo<BarRun>& param) { return std::string(param.param.name); });

}  // namespace
