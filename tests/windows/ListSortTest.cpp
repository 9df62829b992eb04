// A pass of the list sorted at once, by sort key prefixes, against the order
// lstrcmpW gives one pair at a time: the same rows in the same places, equal
// texts in the order they came, whatever the names hold.
#include "Utf16.h"
#include "platform/Native.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::native::ListRowText;
using Texts = std::vector<std::string>;

// The rows of `texts` as sortListRows puts them, by their row numbers.
std::vector<int> keyedOrder(const Texts& texts)
{
    std::vector<ListRowText> rows;
    for (std::size_t row = 0; row < texts.size(); ++row)
        rows.push_back({texts[row].c_str(), static_cast<int>(row)});
    EXPECT_TRUE(platform::native::sortListRows(rows, [] { return true; }));
    std::vector<int> order;
    for (const ListRowText& row : rows)
        order.push_back(row.row);
    return order;
}

// The same rows sorted one pair at a time by lstrcmpW, equal texts by row.
std::vector<int> pairwiseOrder(const Texts& texts)
{
    std::vector<std::wstring> wide;
    for (const std::string& text : texts)
        wide.push_back(widen(text));
    std::vector<int> order(texts.size());
    for (std::size_t row = 0; row < order.size(); ++row)
        order[row] = static_cast<int>(row);
    std::stable_sort(order.begin(), order.end(), [&wide](int left, int right) {
        return lstrcmpW(wide[static_cast<std::size_t>(left)].c_str(), wide[static_cast<std::size_t>(right)].c_str()) <
               0;
    });
    return order;
}

Texts under(const std::string& folder, const Texts& names)
{
    Texts paths;
    for (const std::string& name : names)
        paths.push_back(folder + name);
    return paths;
}

// Names the comparison weighs in every way it knows: case, accents written
// precomposed and combining, digits read as characters, the hyphen and the
// apostrophe set apart from other punctuation, letters that weigh as two
// (ß, æ), other scripts, a character outside the basic plane, and names
// that share their first dozen characters and more.
const Texts awkwardNames = {
    "a", "A", "b", "B", "ab", "aB", "Ab", "AB",
    "r\xc3\xa9sum\xc3\xa9.txt", "re\xcc\x81sume\xcc\x81.txt", "resume.txt", "R\xc3\xa9sum\xc3\xa9.txt", "rf.txt",
    "\xc3\x85ngstr\xc3\xb6m", "A\xcc\x8a" "ngstro\xcc\x88m", "Angstrom",
    "file1", "file2", "file10", "file02", "file 2", "file-2", "file_2", "file.2",
    "co-op", "coop", "co'op", "coop-", "-coop", "'coop", "co--op", "co op", "co_op", "co.op", "co-Op",
    "stra\xc3\x9f" "e", "strasse", "Strasse", "\xc3\xa6ther", "aether", "\xc3\x86ther",
    "\xd1\x84\xd0\xb0\xd0\xb9\xd0\xbb", "\xd0\xa4\xd0\xb0\xd0\xb9\xd0\xbb", "\xd1\x91\xd0\xbb\xd0\xba\xd0\xb0",
    "\xd0\xb5\xd0\xbb\xd0\xba\xd0\xb0", "\xce\xb1\xcf\x81\xcf\x87\xce\xb5\xce\xaf\xce\xbf",
    "\xe6\x96\x87\xe4\xbb\xb6", "\xed\x8c\x8c\xec\x9d\xbc", "\xd9\x85\xd9\x84\xd9\x81", "\xd7\xa7\xd7\x95\xd7\x91\xd7\xa5",
    "\xf0\x9f\x98\x80 smile", "\xf0\x9f\x98\x80",
    "Quarterly report 2024-01.pdf", "Quarterly report 2024-02.pdf", "quarterly report 2024-01.pdf",
    "Quarterly report 2024-01.PDF", "Quarterly report 2024 01.pdf", "Quarterly-report-2024-01.pdf",
    "Quarterly report 2024-01.pdf",  // a duplicate: the first one stays first
    "Quarterly report 2024-01-final.pdf", "Quarterly report 2024-01\xc3\xa9.pdf", "Quarterly report 2024-01e\xcc\x81.pdf",
    "abcdefgh\xc3\xa9", "abcdefghe\xcc\x81", "abcdefghe", "abcdefgh-", "abcdefgh", "ABCDEFGH",
    "a", "",
    std::string(300, 'x') + "a", std::string(300, 'x') + "A",
};

}  // namespace

TEST(ListSortTest, KeyedPassLandsAsPairwiseComparisonsPutIt)
{
    struct Pass {
        const char* what;
        Texts texts;
    };
    Texts mixed = under("C:\\Users\\me\\", awkwardNames);
    const Texts other = under("C:\\Users\\Me\\Desktop\\", awkwardNames);
    mixed.insert(mixed.end(), other.begin(), other.end());
    // A tree's files, told apart by their names after their own folder.
    Texts tree;
    for (const char* folder : {"D:\\DCIM\\0000\\", "D:\\DCIM\\0001\\", "D:\\DCIM\\0001\\x\\", "D:\\DCIM\\a-b\\",
                               "D:\\DCIM\\\xc3\xa9t\xc3\xa9\\", "D:\\DCIM/0000/"}) {
        const Texts files = under(folder, awkwardNames);
        tree.insert(tree.end(), files.begin(), files.end());
    }
    const Pass passes[] = {
        {"bare names", awkwardNames},
        {"in one folder", under("C:\\Users\\me\\Documents\\Quarterly reports\\", awkwardNames)},
        {"in a folder of another script", under("C:\\\xd0\x9f\xd1\x83\xd1\x82\xd1\x8c\\", awkwardNames)},
        {"in two folders", mixed},
        {"with forward slashes", under("C:/data/", awkwardNames)},
        {"in the subfolders of a tree", tree},
        // An accent that the folder's last character would carry, were the
        // folder read apart from the name.
        {"names that begin with a combining accent",
         under("D:\\x\\", {"\xcc\x81" "a", "a", "\xcc\x81" "b", "\xc3\xa1", "b", "\\\xcc\x81" "a"})},
    };
    for (const Pass& pass : passes) {
        SCOPED_TRACE(pass.what);
        Texts shuffled = pass.texts;
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(20241216u));
        EXPECT_EQ(keyedOrder(pass.texts), pairwiseOrder(pass.texts));
        EXPECT_EQ(keyedOrder(shuffled), pairwiseOrder(shuffled));
    }
}

// Random names from pieces the comparison weighs unlike their bytes, long
// enough that the decision often falls at or after the sort key prefix.
TEST(ListSortTest, RandomAwkwardNamesLandAsPairwiseComparisonsPutThem)
{
    const Texts pieces = {"a", "A", "e", "\xc3\xa9", "e\xcc\x81", "-", "'", "1", "2", "_", " ", ".",
                          "\xc3\x9f", "ss", "\xc3\xa6", "\xd1\x84", "\xd0\xa4", "\xe6\x96\x87", "z", "Z"};
    std::mt19937 random(20241216u);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 14);
    Texts names;
    for (int made = 0; made < 3000; ++made) {
        std::string name;
        for (int at = length(random); at > 0; --at)
            name += pieces[piece(random)];
        names.push_back(name);
    }
    EXPECT_EQ(keyedOrder(names), pairwiseOrder(names));
    const Texts paths = under("C:\\Users\\me\\", names);
    EXPECT_EQ(keyedOrder(paths), pairwiseOrder(paths));
}
