// The list's own rules, whatever toolkit shows it: order by the system's
// comparison, duplicates, stamps, removal and clearing.
#include "FileList.h"
#include "platform/Native.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Every entry, in row order, as the erase run would read it.
Texts texts(const FileList& list)
{
    Texts result;
    for (int row = 0; row < list.count(); ++row)
        result.push_back(list.entryAddedBefore(row, list.nextStamp()));
    return result;
}

// Where one-by-one sorted insertion (each after its equals) would put
// everything added so far, in the system's comparison.
Texts insertedOneByOne(Texts all)
{
    std::stable_sort(all.begin(), all.end(), [](const std::string& left, const std::string& right) {
        return platform::native::compareListText(left.c_str(), right.c_str()) < 0;
    });
    return all;
}

}  // namespace

TEST(FileListOrder, PathSortingFirstLandsAtRowZero)
{
    FileList list;
    list.add({"/home/u/m.txt", "/home/u/z.txt"});
    list.add({"/home/u/a.txt"});
    EXPECT_EQ(texts(list), (Texts{"/home/u/a.txt", "/home/u/m.txt", "/home/u/z.txt"}));
}

TEST(FileListOrder, DuplicatesAreKept)
{
    FileList list;
    list.add({"/f/x", "/f/y", "/f/x"});
    list.add({"/f/x"});
    EXPECT_EQ(texts(list), (Texts{"/f/x", "/f/x", "/f/x", "/f/y"}));
}

// Each pass is merged into what is there, so the result after any number of
// passes must match inserting every path in turn.
TEST(FileListOrder, SeveralPassesMergeLikeOneByOneInsertion)
{
    std::mt19937 rng(20240501);
    std::uniform_int_distribution<int> letter('a', 'f');
    std::uniform_int_distribution<int> passSize(0, 12);

    FileList list;
    Texts everything;
    for (int pass = 0; pass < 40; ++pass) {
        SCOPED_TRACE(pass);
        Texts chosen;
        for (int n = passSize(rng); n > 0; --n) {
            // Short names, so that many repeat or share a prefix.
            std::string path = "/p/";
            path += static_cast<char>(letter(rng));
            if (rng() % 2)
                path += static_cast<char>(letter(rng) - ('a' - 'A'));
            chosen.push_back(path);
        }
        everything.insert(everything.end(), chosen.begin(), chosen.end());
        list.add(chosen);
        ASSERT_EQ(texts(list), insertedOneByOne(everything));
    }
}

// A chooser pass may hold a whole folder tree; each path must go to its place
// without the list being re-sorted or shifted once per path.
TEST(FileListOrder, LargePassesStaySorted)
{
    std::mt19937 rng(7);
    auto pass = [&] {
        Texts paths;
        paths.reserve(100000);
        for (int n = 0; n < 100000; ++n)
            paths.push_back("/big/" + std::to_string(rng()));
        return paths;
    };
    FileList list;
    const Texts first = pass();
    Texts both = first;
    const Texts second = pass();
    both.insert(both.end(), second.begin(), second.end());
    list.add(first);
    list.add(second);
    ASSERT_EQ(list.count(), 200000);
    EXPECT_EQ(texts(list), insertedOneByOne(both));
}

// Which of two equal entries is older shows through the stamps: the run reads
// an entry only if it was added before the stamp it took.
TEST(FileListOrder, EqualTextsKeepTheOlderEntryFirst)
{
    FileList list;
    list.add({"/f/x", "/f/z"});
    const FileList::Stamp afterFirst = list.nextStamp();
    list.add({"/f/y", "/f/x"});
    const FileList::Stamp afterSecond = list.nextStamp();
    list.add({"/f/x"});

    ASSERT_EQ(texts(list), (Texts{"/f/x", "/f/x", "/f/x", "/f/y", "/f/z"}));
    EXPECT_EQ(list.entryAddedBefore(0, afterFirst), "/f/x");
    EXPECT_THROW(list.entryAddedBefore(1, afterFirst), std::out_of_range);
    EXPECT_EQ(list.entryAddedBefore(1, afterSecond), "/f/x");
    EXPECT_THROW(list.entryAddedBefore(2, afterSecond), std::out_of_range);
}

TEST(FileListTest, EntryAddedBeforeRefusesWhatTheRunMustNotErase)
{
    FileList list;
    const FileList::Stamp empty = list.nextStamp();
    EXPECT_THROW(list.entryAddedBefore(0, empty), std::out_of_range);

    list.add({"/f/a", "/f/b"});
    const FileList::Stamp runStart = list.nextStamp();
    EXPECT_EQ(list.entryAddedBefore(1, runStart), "/f/b");
    for (int position : {-1, 2, 3, 1000}) {
        SCOPED_TRACE(position);
        EXPECT_THROW(list.entryAddedBefore(position, runStart), std::out_of_range);
    }
    EXPECT_THROW(list.entryAddedBefore(0, empty), std::out_of_range) << "added after the stamp";

    // Back during a run empties the list and the user may add again; the
    // stamps go on counting, so the new entries are still newer than the run.
    list.clear();
    list.add({"/f/a", "/f/c"});
    EXPECT_THROW(list.entryAddedBefore(0, runStart), std::out_of_range);
    EXPECT_THROW(list.entryAddedBefore(1, runStart), std::out_of_range);
    EXPECT_EQ(list.entryAddedBefore(1, list.nextStamp()), "/f/c");
}

TEST(FileListTest, RemoveTakesExactlyTheValidRowsGiven)
{
    struct Case {
        const char* what;
        std::vector<int> rows;
        Texts left;
    };
    const Case cases[] = {
        {"several", {1, 3}, {"/a", "/c", "/e"}},
        {"unsorted, repeated", {3, 1, 3, 1}, {"/a", "/c", "/e"}},
        {"none", {}, {"/a", "/b", "/c", "/d", "/e"}},
        {"only out of range", {-1, 5, 100}, {"/a", "/b", "/c", "/d", "/e"}},
        {"out of range among valid", {-1, 4, 7, 0}, {"/b", "/c", "/d"}},
        {"all", {4, 0, 2, 1, 3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileList list;
        list.add({"/e", "/c", "/a", "/d", "/b"});
        list.remove(c.rows);
        EXPECT_EQ(texts(list), c.left);
    }
}

TEST(FileListTest, ClearEmptiesTheList)
{
    FileList list;
    list.clear();
    EXPECT_EQ(list.count(), 0);
    list.add({"/f/a", "/f/b"});
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_THROW(list.entryAddedBefore(0, list.nextStamp()), std::out_of_range);
}

namespace {

// A pass and a list long enough that sorting and merging it asks many times
// whether to go on; paths of one tree, many sharing their first characters.
struct PassCase {
    Texts listed;
    Texts pass;
};

PassCase interleavedTree()
{
    PassCase made;
    std::mt19937 random(20261216u);
    for (int n = 0; n < 300; ++n) {
        const std::string path = "/t/" + std::to_string(n % 7) + "/IMG_" + std::to_string(random() % 1000) + ".JPG";
        (n % 2 == 0 ? made.listed : made.pass).push_back(path);
    }
    return made;
}

}  // namespace

// Told to stop at any step, the pass leaves the list exactly as it was; let
// go on, it lands as the same pass added at once.
TEST(FileListPassTest, AStoppedPassLeavesTheListAsItWas)
{
    const PassCase made = interleavedTree();
    int asked = 0;
    for (int stopAt = 1;; ++stopAt) {
        SCOPED_TRACE(stopAt);
        FileList list;
        list.add(made.listed);
        asked = 0;
        const bool added = list.add(made.pass, [&] { return ++asked < stopAt; });
        if (added) {
            Texts all = made.listed;
            all.insert(all.end(), made.pass.begin(), made.pass.end());
            EXPECT_EQ(texts(list), insertedOneByOne(all));
            break;
        }
        ASSERT_EQ(texts(list), insertedOneByOne(made.listed));
        ASSERT_EQ(asked, stopAt);
    }
    // Both the sort and the merge asked, many times.
    EXPECT_GT(asked, 40);
}

// Rows taken off the list while a pass is on its way, or the whole list
// emptied: the pass lands among the rows that are left, whichever step the
// change came at, the merged copy being built included.
TEST(FileListPassTest, RowsRemovedMeanwhileHaveThePassMergedIntoWhatIsLeft)
{
    const PassCase made = interleavedTree();
    struct Change {
        const char* what;
        std::function<std::vector<int>(const FileList&)> rows;
    };
    const Change changes[] = {
        {"two rows removed", [](const FileList& list) { return std::vector<int>{0, list.count() / 2}; }},
        {"the list emptied",
         [](const FileList& list) {
             std::vector<int> all(static_cast<std::size_t>(list.count()));
             std::iota(all.begin(), all.end(), 0);
             return all;
         }},
    };
    for (const Change& change : changes) {
        for (int removeAt = 1; removeAt < 120; ++removeAt) {
            SCOPED_TRACE(std::string(change.what) + " at question " + std::to_string(removeAt));
            FileList list;
            list.add(made.listed);
            Texts removed;
            int asked = 0;
            const bool added = list.add(made.pass, [&] {
                if (++asked == removeAt) {
                    const std::vector<int> rows = change.rows(list);
                    for (const int row : rows)
                        removed.emplace_back(list.text(row));
                    list.remove(rows);
                }
                return true;
            });
            ASSERT_TRUE(added);
            Texts expected = made.listed;
            for (const std::string& text : removed)
                expected.erase(std::find(expected.begin(), expected.end(), text));
            expected.insert(expected.end(), made.pass.begin(), made.pass.end());
            EXPECT_EQ(texts(list), insertedOneByOne(expected));
        }
    }
}
