// The list's order in the user's language: the collation it stands on, and
// the list's passes over it.
#include "FileList.h"
#include "TextCollation.h"
#include "support/CollationLocale.h"

#include <unicode/ucol.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

const std::function<bool()> keepGoing = [] { return true; };

int sign(int value)
{
    return (value > 0) - (value < 0);
}

// Every entry, in row order.
Texts texts(const FileList& list)
{
    Texts result;
    for (int row = 0; row < list.count(); ++row)
        result.emplace_back(list.text(row));
    return result;
}

// Random paths that exercise every way two paths can collate: case, accents
// precomposed and combining (also right after a '/'), punctuation, digits,
// a letter that is two (Czech ch), folders shared in part, and bytes that
// are not UTF-8. Or, in plain ASCII only, the names a table can rank.
class PathMaker {
public:
    enum Characters { Any, PlainAscii };

    explicit PathMaker(unsigned seed, Characters characters = Any) : random_(seed), characters_(characters) {}

    std::string operator()()
    {
        static const char* const folders[] = {"/", "/home/u/", "/home/u/Docs/", "/home/U/", "/home/u-2/",
                                              "/home/u/D\xc3\xa9j\xc3\xa0/", "/\xff/"};
        const std::size_t plainFolders = 5;
        return folders[random_() % (characters_ == PlainAscii ? plainFolders : std::size(folders))] + name(5);
    }

    // Up to `most` pieces.
    std::string name(unsigned most)
    {
        static const char* const pieces[] = {
            "a", "A", "b", "B", "c", "h", "ch", "z", "e", "E", "0", "1", "9", "10", " ", "-", "_", ".", "/", "~",
            "\xc3\xa9" /* é */, "\xc3\x89" /* É */, "e\xcc\x81" /* e + acute */, "\xcc\x81" /* a lone acute */,
            "\xcc\x80" /* a lone grave */, "\xc3\x9f" /* ß */, "ss", "\xc3\xb6" /* ö */, "\xd0\xaf" /* Я */,
            "\xe0\xb8\x81" /* ก */, "\xe0\xb9\x88" /* a Thai tone mark */, "\xff", "\xc3" /* cut short */,
            "\xef\xbf\xbd" /* U+FFFD */, "\xed\xa0\x80" /* a surrogate */, "\x01"};
        const std::size_t plainPieces = 20;
        std::string text;
        for (unsigned n = random_() % (most + 1); n > 0; --n)
            text += pieces[random_() % (characters_ == PlainAscii ? plainPieces : std::size(pieces))];
        return text;
    }

private:
    std::mt19937 random_;
    Characters characters_;
};

struct CloseCollator {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};

// The locale's collation of the whole texts, straight from ICU, ties broken
// by bytes: what the list's comparison must agree with whatever it skips.
class WholeTextOrder {
public:
    explicit WholeTextOrder(const char* icuLocale)
    {
        UErrorCode status = U_ZERO_ERROR;
        collator_.reset(ucol_open(icuLocale, &status));
        EXPECT_FALSE(U_FAILURE(status)) << u_errorName(status);
    }

    int operator()(const std::string& left, const std::string& right) const
    {
        UErrorCode status = U_ZERO_ERROR;
        const int order = ucol_strcollUTF8(collator_.get(), left.c_str(), -1, right.c_str(), -1, &status);
        EXPECT_FALSE(U_FAILURE(status)) << u_errorName(status);
        return order != 0 ? sign(order) : sign(std::strcmp(left.c_str(), right.c_str()));
    }

private:
    std::unique_ptr<UCollator, CloseCollator> collator_;
};

struct LocaleCase {
    const char* locale;
    const char* icuLocale;
};
// Czech has a letter written with two, Swedish letters after z, Serbian a
// script named by the locale's modifier.
const LocaleCase languages[] = {
    {"en_US.UTF-8", "en_US"}, {"de_DE.UTF-8", "de_DE"}, {"cs_CZ.UTF-8", "cs_CZ"},
    {"sv_SE.utf8", "sv_SE"},  {"sr_RS.UTF-8@latin", "sr_Latn_RS"},
};

}  // namespace

// The comparison skips the folders two paths share and the sort goes by the
// first bytes of sort keys; neither may change a single answer.
TEST(ListCollation, ComparesAsTheWholeTextsCollate)
{
    for (const LocaleCase& c : languages) {
        SCOPED_TRACE(c.locale);
        const TextCollation collation(c.locale);
        const WholeTextOrder expected(c.icuLocale);
        PathMaker path(20240611);
        for (int pair = 0; pair < 20000; ++pair) {
            const std::string left = path();
            const std::string right = path();
            const int order = sign(collation.compare(left.c_str(), right.c_str()));
            ASSERT_EQ(order, expected(left, right)) << '"' << left << "\" against \"" << right << '"';
            ASSERT_EQ(sign(collation.compare(right.c_str(), left.c_str())), -order);
            const std::uint64_t leftKey = collation.keyPrefix(left.c_str());
            const std::uint64_t rightKey = collation.keyPrefix(right.c_str());
            if (leftKey != rightKey) {
                ASSERT_EQ(leftKey < rightKey ? -1 : 1, order) << '"' << left << "\" against \"" << right << '"';
            }
        }
    }
}

// A pass sorted at once skips what all its paths share, which can end in the
// middle of a name, and tells the files of one folder apart by their names:
// the order must still be the whole texts' order.
TEST(ListCollation, SortsAsTheWholeTextsCollate)
{
    for (const LocaleCase& c : languages) {
        SCOPED_TRACE(c.locale);
        const TextCollation collation(c.locale);
        const WholeTextOrder expected(c.icuLocale);
        PathMaker anyPath(99);
        PathMaker plainPath(100, PathMaker::PlainAscii);
        for (int pass = 0; pass < 900; ++pass) {
            PathMaker& path = pass % 3 == 1 ? plainPath : anyPath;
            const std::string stem = path();
            Texts chosen;
            // A tree's files too: a few folders of near-equal names each,
            // which sort by the names after their own folder.
            const Texts folders = pass % 3 == 2 ? Texts{path.name(2) + "/", path.name(2) + "/", "0000/", "0001/"}
                                                : Texts{""};
            for (int n = 0; n < 40; ++n)
                chosen.push_back(stem + folders[static_cast<std::size_t>(n) % folders.size()] + path.name(3));
            std::vector<platform::native::ListRowText> rows;
            for (const std::string& text : chosen)
                rows.push_back({text.c_str(), static_cast<int>(rows.size())});
            ASSERT_TRUE(collation.sort(rows, keepGoing));
            Texts sorted;
            for (const platform::native::ListRowText& row : rows)
                sorted.push_back(row.text);
            Texts wanted = chosen;
            std::stable_sort(wanted.begin(), wanted.end(),
                             [&](const std::string& left, const std::string& right) { return expected(left, right) < 0; });
            ASSERT_EQ(sorted, wanted) << "stem \"" << stem << '"';
        }
    }
}

// A name in plain ASCII is ranked by its first eight characters, but a
// ninth that is not ASCII can join the eighth into another letter: in
// Swedish, a and a combining ring are å, after z.
TEST(ListCollation, RanksNoCharacterThatTheNextJoins)
{
    const TextCollation collation("sv_SE.UTF-8");
    const Texts chosen{"/d/abcdefga\xcc\x8a", "/d/abcdefgz", "/d/abcdefgb", "/d/abcdefgh", "/d/abcdefg"};
    std::vector<platform::native::ListRowText> rows;
    for (const std::string& text : chosen)
        rows.push_back({text.c_str(), static_cast<int>(rows.size())});
    ASSERT_TRUE(collation.sort(rows, keepGoing));
    Texts sorted;
    for (const platform::native::ListRowText& row : rows)
        sorted.push_back(row.text);
    EXPECT_EQ(sorted, (Texts{"/d/abcdefg", "/d/abcdefgb", "/d/abcdefgh", "/d/abcdefgz", "/d/abcdefga\xcc\x8a"}));
}

// Where ICU's comparison can disagree with its own sort keys, it cannot be
// sorted by: with accents compared from the end (French of Canada) or
// punctuation shifted aside (Thai), texts that share their first characters
// may compare in a circle. Such locales keep the C library's order.
TEST(ListCollation, KeepsTheCLibraryWhereIcuIsNotConsistent)
{
    int checked = 0;
    for (const char* name : {"fr_CA.UTF-8", "th_TH.UTF-8"}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<std::remove_pointer_t<locale_t>, decltype(&freelocale)> cLibrary(
            newlocale(LC_COLLATE_MASK, name, locale_t{}), &freelocale);
        if (!cLibrary)
            continue;
        ++checked;
        const TextCollation collation(name);
        PathMaker path(5);
        for (int pair = 0; pair < 5000; ++pair) {
            const std::string left = path();
            const std::string right = path();
            int order = sign(strcoll_l(left.c_str(), right.c_str(), cLibrary.get()));
            if (order == 0)
                order = sign(std::strcmp(left.c_str(), right.c_str()));
            ASSERT_EQ(sign(collation.compare(left.c_str(), right.c_str())), order)
                << '"' << left << "\" against \"" << right << '"';
        }
    }
    if (checked == 0)
        GTEST_SKIP() << "neither fr_CA.UTF-8 nor th_TH.UTF-8 is installed (locale-gen)";
}

// The C library's locale names, read into the collation each one means.
TEST(ListCollation, TakesTheOrderTheLocaleNameGives)
{
    struct Case {
        const char* locale;
        const char* left;
        const char* right;
        int order;
    };
    const Case cases[] = {
        // Byte order: every capital before every small letter.
        {"C", "B", "a", -1},
        {"POSIX", "B", "a", -1},
        {"C.UTF-8", "B", "a", -1},
        {"C.UTF-8", "\xc3\xa9", "f", 1},
        // The language's order, the character set however it is spelled.
        {"en_US.UTF-8", "B", "a", 1},
        {"en_US.utf8", "B", "a", 1},
        {"en_US.UTF-8", "\xc3\xa9", "f", -1},
        // Swedish puts ö after z, English beside o.
        {"sv_SE.UTF-8", "\xc3\xb6", "z", 1},
        {"en_US.UTF-8", "\xc3\xb6", "z", -1},
        // Serbian in Latin letters has č as a letter of its own after c;
        // written in Cyrillic, Serbian leaves Latin letters alone.
        {"sr_RS.UTF-8@latin", "\xc4\x8d" "a", "cz", 1},
        {"sr_RS.UTF-8", "\xc4\x8d" "a", "cz", -1},
        // A modifier with no script in it changes nothing.
        {"de_DE.UTF-8@euro", "B", "a", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + ": " + c.left + " against " + c.right);
        const TextCollation collation(c.locale);
        EXPECT_EQ(sign(collation.compare(c.left, c.right)), c.order);
    }
}

// One pass sorted at once lands exactly where the same paths inserted one
// at a time would, also merged into entries that are there already.
TEST(FileListOrder, OnePassGivesTheOrderOfOneByOneInsertion)
{
    for (const char* name : {"C", "en_US.UTF-8"}) {
        SCOPED_TRACE(name);
        const CollationLocale locale(name);
        ASSERT_TRUE(locale.active()) << "scripts/test generates the " << name << " locale (locale-gen)";
        PathMaker anyPath(7);
        PathMaker plainPath(8, PathMaker::PlainAscii);
        std::mt19937 random(11);
        FileList inPasses;
        FileList oneByOne;
        for (int pass = 0; pass < 30; ++pass) {
            PathMaker& path = pass % 2 == 0 ? anyPath : plainPath;
            Texts chosen;
            for (unsigned n = random() % 300; n > 0; --n)
                chosen.push_back(path());
            for (const std::string& text : chosen)
                oneByOne.add({text});
            inPasses.add(chosen);
            ASSERT_EQ(texts(inPasses), texts(oneByOne)) << "pass " << pass;
        }
    }
}

// However the chooser happens to order a pass, texts that are not UTF-8 end
// up in one order, and every one of them is kept.
TEST(FileListOrder, BytesThatAreNotUtf8HaveOnePlace)
{
    const CollationLocale locale("en_US.UTF-8");
    ASSERT_TRUE(locale.active()) << "scripts/test generates the en_US.UTF-8 locale (locale-gen)";
    Texts chosen{"/d/\xff", "/d/\xfe", "/d/\xc3", "/d/\xef\xbf\xbd", "/d/\xed\xa0\x80", "/d/\xff\xfe",
                 "/d/\xfe\xff", "/d/a\xff", "/d/a\xfe", "/d/a",     "/d/\xff", "/\xff/a",
                 "/\xfe/a", "/d/\xc3\xa9", "/d/e\xcc\x81"};
    std::mt19937 random(3);
    FileList first;
    first.add(chosen);
    Texts kept = texts(first);
    Texts sortedKept = kept;
    std::sort(sortedKept.begin(), sortedKept.end());
    Texts sortedChosen = chosen;
    std::sort(sortedChosen.begin(), sortedChosen.end());
    EXPECT_EQ(sortedKept, sortedChosen);
    for (int shuffle = 0; shuffle < 20; ++shuffle) {
        std::shuffle(chosen.begin(), chosen.end(), random);
        FileList again;
        again.add(chosen);
        ASSERT_EQ(texts(again), kept) << "shuffle " << shuffle;
    }
}
