// Which catalogue a user's languages choose, and what a text becomes where no
// catalogue has it.
#include "LanguageChoice.h"
#include "platform/Native.h"
#include "platform/Translation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Languages = std::vector<std::string>;

// Only Portuguese and Chinese appear with a region here, and neither has a plain entry, so the
// rows below that fall back to another region rest on these two names. English is absent because
// the source texts already are English.
const Languages shipped{"ar", "de", "es", "fa", "fr", "he", "it", "ja", "nl", "pl", "pt_BR", "ru", "tr", "uk", "zh_CN"};

struct Choice {
    const char* what;
    // Order counts: with sv_SE, fr, de the answer is fr, since sv has no catalogue and fr comes
    // before de.
    Languages preferred;
    Languages available;
    // Empty means the source texts are shown, whether English was preferred or nothing matched.
    std::optional<std::string> chosen;
};

// An English name ends the search, while an unmatched one is passed over: en_US then de gives none
// although de is shipped, but sv_SE then fr gives fr.
const Choice choices[] = {
    {"a language with its catalogue", {"de_DE.UTF-8"}, shipped, "de"},
    {"a tag as QLocale spells it", {"de-DE"}, shipped, "de"},
    {"a regional variant falls back to its language", {"fr_CA.UTF-8"}, shipped, "fr"},
    {"the region's own catalogue before another region's", {"pt_PT"}, {"pt_BR", "pt_PT"}, "pt_PT"},
    {"another region's catalogue where the language has no other", {"pt_PT.UTF-8"}, shipped, "pt_BR"},
    {"a script in the tag", {"zh-Hans-CN"}, shipped, "zh_CN"},
    {"Traditional Chinese reads the Simplified catalogue", {"zh_TW"}, shipped, "zh_CN"},
    {"a codeset and modifier say nothing", {"nl_NL.ISO-8859-15@euro"}, shipped, "nl"},
    {"the first preferred language with a catalogue", {"sv_SE", "fr", "de"}, shipped, "fr"},
    {"English first is a choice of none", {"en_US", "de"}, shipped, std::nullopt},
    {"C is English", {"C"}, shipped, std::nullopt},
    {"POSIX is English", {"POSIX"}, shipped, std::nullopt},
    {"C.UTF-8 is English", {"C.UTF-8", "de"}, shipped, std::nullopt},
    {"no catalogue for any preferred language", {"sv_SE.UTF-8", "fi"}, shipped, std::nullopt},
    {"nothing preferred", {}, shipped, std::nullopt},
    {"an empty name is passed over", {"", "it_IT"}, shipped, "it"},
    {"no catalogue carried", {"de_DE"}, {}, std::nullopt},
    {"upper case as some systems spell it", {"DE_de"}, shipped, "de"},
};

TEST(LanguageChoiceTest, PreferredLanguagesChooseTheirCatalogue)
{
    for (const Choice& choice : choices)
        EXPECT_EQ(chooseCatalogue(choice.preferred, choice.available), choice.chosen) << choice.what;
}

struct Filling {
    const char* text;
    // Counted from one in the text: the first value fills %1, the ninth %9.
    std::vector<std::string> values;
    const char* filled;
};

// A percent sign stays as written unless a digit from 1 to 9 follows and a value exists for it, so
// %3 with one value is left alone.
const Filling fillings[] = {
    {"\"%1\" was left out", {"/home"}, "\"/home\" was left out"},
    {"%1: unknown option '%2' (see '%1 %3')", {"tolmerith", "-x", "--help"},
     "tolmerith: unknown option '-x' (see 'tolmerith --help')"},
    {"%2 before %1", {"one", "two"}, "two before one"},
    // A value is never read for placeholders itself.
    {"%1 and %2", {"%2", "b"}, "%2 and b"},
    {"%3 has no value", {"a"}, "%3 has no value"},
    {"%0 and %% and % stay", {"a"}, "%0 and %% and % stay"},
    {"ends with %", {"a"}, "ends with %"},
    {"%1%1", {"x"}, "xx"},
    {"no placeholder", {"a"}, "no placeholder"},
    {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
};

TEST(TranslationTest, ArgumentsFillTheirPlaceholdersInOnePass)
{
    for (const Filling& filling : fillings)
        EXPECT_EQ(platform::withArguments(filling.text, filling.values), filling.filled) << filling.text;
}

TEST(TranslationTest, WithoutACatalogueTheSourceIsShownAsItIs)
{
    // The choice is held by the platform layer and not by an object, so it must be set before the
    // calls below; an empty name reports that no catalogue is in use.
    ASSERT_EQ(platform::useLanguage({"C"}), "");
    EXPECT_EQ(platform::catalogueName(), "");
    EXPECT_EQ(platform::translate("Unit1", "Движа глюка, аднака!!!"), "Движа глюка, аднака!!!");
    EXPECT_EQ(platform::translate("TForm1", "&Next", "a disambiguation"), "&Next");
    EXPECT_EQ(platform::translate(platform::TextToTranslate("Look", "Name")), "Name");
    // Only a count fills "%n", every one of them.
    EXPECT_EQ(platform::translate("Unit1", "%n of %n", nullptr, 1000), "1000 of 1000");
    // Zero is a real count and must fill the placeholder; the next line shows that leaving the
    // count out is a different case.
    EXPECT_EQ(platform::translate("Unit1", "%n files", nullptr, 0), "0 files");
    EXPECT_EQ(platform::translate("Unit1", "%n files"), "%n files");
}

TEST(TranslationTest, ATextNoCatalogueHasStaysInEnglish)
{
    // The catalogues depend on the build, so the test takes whichever name comes first.
    const std::vector<std::string> names = platform::native::catalogueNames();
    if (names.empty())
        GTEST_SKIP() << "this build carries no catalogue";
    ASSERT_EQ(platform::useLanguage({names.front()}), names.front());
    EXPECT_EQ(platform::translate("Nowhere", "A text no catalogue has"), "A text no catalogue has");
    // The count is filled in even when the text itself falls back to its source, and without a
    // thousands separator.
    EXPECT_EQ(platform::translate("Nowhere", "%n texts no catalogue has", nullptr, 1001),
              "1001 texts no catalogue has");
    // The language outlasts this test, so it is put back for others run in the same process.
    platform::useLanguage({"C"});
}

}  // namespace
