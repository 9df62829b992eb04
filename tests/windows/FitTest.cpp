// Every text the window shows, in English and in every catalogue, measured in
// the window's font against the place its control has in the layout table,
// at 96, 144 and 192 dpi. The window never changes for a language: a text
// that does not fit is a translation to change.
#include "CatalogueTable.h"
#include "DeviceContext.h"
#include "DpiScaling.h"
#include "FixtureCatalogues.h"
#include "Look.h"
#include "Unit1Layout.h"
#include "Utf16.h"
#include "WindowFont.h"
#include "support/MeasuredTexts.h"
#include "platform/Native.h"
#include "platform/Translation.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>

namespace {

// A text as a catalogue has it: context, English source, count (-1 for none).
using TextOf = std::function<std::string(const char*, const char*, int)>;

// On each side of a button's caption: its raised edge and the focus
// rectangle drawn inside it.
constexpr int buttonMargin = 3;
// Around the list: its sunken edge; in a column title, the header's margin on
// each side (three times the edge).
constexpr int listEdge = 2;
constexpr int headerMargin = 6;

const Component& row(std::string_view name)
{
    for (const Component& component : form1Layout)
        if (component.name == name)
            return component;
    throw std::invalid_argument("no component of that name");
}

struct Check {
    std::string text;
    std::string where;
    bool hasMnemonic;  // a caption, whose & marks the access key
    int available;     // pixels at the dpi measured
};

std::vector<Check> checksAt(UINT dpi, const TextOf& textOf)
{
    std::vector<Check> checks;
    for (const Component& component : form1Layout)
        if (component.kind == ComponentKind::Button) {
            const int width = scaled(component.place.width, dpi) - 2 * scaled(buttonMargin, dpi);
            checks.push_back({textOf("TForm1", std::string(component.caption).c_str(), -1),
                              std::string(component.name), true, width});
            if (component.name == "btnNext")
                checks.push_back({textOf("TForm1", "&Close", -1), "btnNext", true, width});
        }
    const Placement& list = row("ListView").place;
    const int columnWidth = (scaled(list.width, dpi) - 2 * scaled(listEdge, dpi) - scrollBarWidth(dpi)) /
                                static_cast<int>(listColumnTitles.size()) -
                            2 * scaled(headerMargin, dpi);
    for (const platform::TextToTranslate& title : listColumnTitles)
        checks.push_back({textOf(title.context, title.source, -1), "a column title", false, columnWidth});
    // Label1 grows with its text, as far as the bar above it reaches.
    const Placement& label = row("Label1").place;
    const Placement& bar = row("ProgressBar1").place;
    const int resultWidth = scaled(bar.x + bar.width, dpi) - scaled(label.x, dpi);
    checks.push_back({textOf("TForm1", std::string(row("Label1").caption).c_str(), -1), "Label1", false, resultWidth});
    for (const CountedLine& line : countedLines) {
        const int width = line.label == std::string_view("Label1") ? resultWidth
                                                                     : scaled(row(line.label).place.width, dpi);
        for (const int count : fourDigitCounts)
            checks.push_back({textOf(line.text.context, line.text.source, count), line.label, false, width});
    }
    return checks;
}

// Every check of one language that fails, one line each.
std::string misfits(const std::string& language, const TextOf& textOf)
{
    std::ostringstream report;
    const MemoryDc dc(nullptr);
    for (const UINT dpi : {96U, 144U, 192U}) {
        const WindowFont font(dpi);
        const Selection selected(dc.handle(), font.handle());
        for (const Check& check : checksAt(dpi, textOf)) {
            // None of these controls wraps: one line, as DrawText lays it out
            // with the system's font fallback for glyphs the font lacks.
            const std::wstring text = widen(check.text);
            RECT needed{0, 0, 0, 0};
            const UINT prefix = check.hasMnemonic ? 0U : DT_NOPREFIX;
            if (DrawTextW(dc.handle(), text.c_str(), static_cast<int>(text.size()), &needed,
                          DT_CALCRECT | DT_SINGLELINE | prefix) == 0)
                platform::native::raiseLastSystemError("DrawTextW");
            if (needed.right > check.available)
                report << language << " at " << dpi << " dpi: \"" << check.text << "\" (" << check.where << ") needs "
                       << needed.right << " px, has " << check.available << "\n";
        }
    }
    return report.str();
}

TextOf programText()
{
    return [](const char* context, const char* source, int count) {
        return platform::translate(context, source, nullptr, count);
    };
}

TEST(Fit, EveryTextFitsItsControlInEnglishAndEveryCatalogue)
{
    std::vector<std::string> languages{"C"};
    for (const std::string& name : platform::native::catalogueNames())
        languages.push_back(name);
    std::string report;
    for (const std::string& language : languages) {
        ASSERT_EQ(platform::useLanguage({language}), language == "C" ? "" : language);
        report += misfits(language, programText());
    }
    platform::useLanguage({"C"});
    EXPECT_EQ(report, "");
}

TEST(Fit, ATranslationTooLongForItsControlIsReported)
{
    const Catalogue& german = fixtureCatalogues.front();
    const TextOf fixtureText = [&german](const char* context, const char* source, int count) {
        const std::string_view form = catalogueForm(german, context, source, "", count);
        return platform::withCount(form.empty() ? std::string(source) : std::string(form), count);
    };
    const std::string report = misfits("fixture", fixtureText);
    for (const char* expected : {"fixture at 96 dpi: \"&Weiter zur nächsten Seite des Assistenten\" (btnNext) needs ",
                                 "fixture at 192 dpi: \"1000 Dateien wurden nicht gelöscht,", "(Label2) needs "})
        EXPECT_NE(report.find(expected), std::string::npos) << expected << "\nnot in:\n" << report;
    // The short translation beside them fits.
    EXPECT_EQ(report.find("Zurück"), std::string::npos) << report;
}

}  // namespace
