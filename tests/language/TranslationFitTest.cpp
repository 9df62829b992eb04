// Every text a control shows, in English and in every catalogue the program
// carries, measured in the window's font against the control's rectangle at
// 96, 144 and 192 dpi. The window never changes for a language, so a text
// that does not fit is a translation to shorten: each misfit is reported with
// what it needs and what it has.
//
// The scale is set once a process (QT_SCALE_FACTOR), so it is applied here
// as the toolkit applies it: text is laid out in the window's font at its
// logical size (unhinted under a scale factor) and the layout, rectangles and
// style margins are scaled together. A font rasterised at the scaled size
// would measure wider than what the toolkit lays out ("Total files" at 1.5:
// 70.7 pixels against 68.6).
#include "Form1Window.h"
#include "Look.h"
#include "WindowFont.h"
#include "platform/Native.h"
#include "support/HangGuard.h"
#include "platform/Translation.h"
#include "support/MeasuredTexts.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The test's own catalogue, with a caption far too long for its button.
const char* const fixtureCatalogue = "eo";

const double scales[] = {1, 1.5, 2};

// One text in one control; `count` fills "%n" where not negative.
struct Shown {
    const char* control;
    const char* context;
    const char* source;
    int count = -1;
};

// The captions as the window's description and the page flow set them.
const Shown buttonCaptions[] = {
    {"Button3", "TForm1", "&Exit"},         {"btnBack", "TForm1", "&Back"},
    {"btnNext", "TForm1", "&Next"},         {"btnNext", "TForm1", "&Close"},
    {"Button4", "TForm1", "&Add files"},    {"Button5", "TForm1", "&Remove files"},
    {"Button6", "TForm1", "&Clear list"},
};

struct Misfit {
    std::string language;
    double scale;
    std::string control;
    std::string text;
    int needed;
    int available;
};

QString withoutMnemonic(QString caption)
{
    const QChar kept(0xE000);  // private use: never in a caption
    return caption.replace(QStringLiteral("&&"), kept).remove(QLatin1Char('&')).replace(kept, QLatin1Char('&'));
}

class TranslationFitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, hangGuardMs));
    }
    void TearDown() override { platform::useLanguage({"C"}); }

    QWidget& control(const char* name) { return *form.findChild<QWidget*>(QString::fromLatin1(name)); }

    // Every misfit of the catalogue `name` ("" for English) at every scale.
    std::vector<Misfit> misfitsOf(const std::string& name)
    {
        platform::useLanguage({name.empty() ? std::string("C") : name});
        std::vector<Misfit> misfits;
        for (const double scale : scales) {
            QFont font = platform::windowFont();
            if (scale != 1)
                font.setHintingPreference(QFont::PreferNoHinting);
            const QFontMetricsF metrics(font);
            const auto check = [&](const char* where, const QString& text, int margins, int logicalWidth) {
                const int needed = static_cast<int>(std::ceil((metrics.horizontalAdvance(text) + margins) * scale));
                const int available = static_cast<int>(std::lround(logicalWidth * scale));
                if (needed > available)
                    misfits.push_back({name.empty() ? "English" : name, scale, where, text.toStdString(), needed,
                                       available});
            };

            for (const Shown& caption : buttonCaptions) {
                QWidget& button = control(caption.control);
                QStyle* const style = button.style();
                const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                                    2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
                check(caption.control,
                      withoutMnemonic(QString::fromStdString(platform::translate(caption.context, caption.source))),
                      margins, button.width());
            }

            // The result line grows to the right as far as the bar reaches;
            // its first text has the label's own width.
            const QWidget& result = control("Label1");
            const QWidget& bar = control("ProgressBar1");
            check("Label1", QString::fromStdString(platform::translate("TForm1", "Total files")), 0, result.width());
            for (const CountedLine& line : countedLines) {
                const int width = &control(line.label) == &result ? bar.geometry().right() - result.x() + 1
                                                                   : control(line.label).width();
                for (const int count : fourDigitCounts)
                    check(line.label,
                          QString::fromStdString(
                              platform::translate(line.text.context, line.text.source, nullptr, count)),
                          0, width);
            }

            const QHeaderView* const header = static_cast<QTableView&>(control("ListView")).horizontalHeader();
            const int headerMargins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (std::size_t column = 0; column < listColumnTitles.size(); ++column)
                check("ListView column", QString::fromStdString(platform::translate(listColumnTitles[column])),
                      headerMargins, header->sectionSize(static_cast<int>(column)));
        }
        return misfits;
    }

    Form1Window form;
};

std::string described(const std::vector<Misfit>& misfits)
{
    std::ostringstream out;
    for (const Misfit& misfit : misfits)
        out << "\n  " << misfit.language << " at " << misfit.scale << "x, " << misfit.control << ": \"" << misfit.text
            << "\" needs " << misfit.needed << " px, has " << misfit.available;
    return out.str();
}

TEST_F(TranslationFitTest, EveryTextFitsItsControlInEveryLanguageAtEveryScale)
{
    std::vector<std::string> languages{""};
    for (const std::string& name : platform::native::catalogueNames())
        if (name != fixtureCatalogue)
            languages.push_back(name);
    ASSERT_GT(languages.size(), 1U) << "the program carries no catalogue";
    std::vector<Misfit> misfits;
    for (const std::string& language : languages) {
        const std::vector<Misfit> found = misfitsOf(language);
        misfits.insert(misfits.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(misfits.empty()) << "texts that do not fit (shorten the translation):" << described(misfits);
}

TEST_F(TranslationFitTest, ATranslationTooLongForItsControlIsNamed)
{
    const std::vector<Misfit> misfits = misfitsOf(fixtureCatalogue);
    const auto names = [&](const char* control, const std::string& start) {
        return std::any_of(misfits.begin(), misfits.end(), [&](const Misfit& misfit) {
            return misfit.control == control && misfit.text.rfind(start, 0) == 0 && misfit.scale == 1;
        });
    };
    EXPECT_TRUE(names("btnNext", "Sekva paĝo de la sorĉisto")) << described(misfits);
    EXPECT_TRUE(names("Label2", "1000 dosieroj ne estis forviŝitaj")) << described(misfits);
    // What it translates well, or not at all, fits.
    EXPECT_FALSE(names("Button3", "")) << described(misfits);
    EXPECT_FALSE(names("btnBack", "")) << described(misfits);
}

}  // namespace
