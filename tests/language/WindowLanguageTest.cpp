// The window and the boxes in the chosen language: the window's description
// through the program's catalogue (the test's own "eo" here, which
// translates a few of its texts), the toolkit's buttons and titles through the
// toolkit's catalogue of the same language.
#include "Form1Window.h"
#include "platform/Messages.h"
#include "platform/Translation.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the texts of the window, the failure box and the toolkit after platform::useLanguage has
// set a language. That choice outlives a single test, so each test sets it before it reads any
// text and the fixture goes back to "C" afterwards. failureBoxShown opens the real box and returns
// copies of its texts, while toolkitText reads the toolkit's catalogue directly to supply the
// expected words.
class WindowLanguageTest : public ::testing::Test {
protected:
    void TearDown() override { platform::useLanguage({"C"}); }
};

// What the failure box shows, read while it is open, then closed with OK.
struct FailureBoxTexts {
    std::string text;
    std::string detail;
    std::string checkBox;
    std::string okButton;
};

FailureBoxTexts failureBoxShown()
{
    FailureBoxTexts shown;
    // Queued before the box opens, because ShowFailure holds this function up until the box
    // closes. The box's own event loop fires the timer, and by then the box is the active modal
    // widget.
    QTimer::singleShot(0, [&shown] {
        auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        // Copied before the click below closes the box. A box without a check box gives "", which
        // fails the comparison in the tests.
        shown = {box->text().toStdString(), box->informativeText().toStdString(),
                 box->checkBox() ? box->checkBox()->text().toStdString() : "",
                 box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->text().toStdString() : ""};
        box->button(QMessageBox::Ok)->click();
    });
    // The Russian text is the source string the catalogue is searched by, so it must match the
    // entry exactly. The detail goes in as it is and is expected back unchanged in any language.
    platform::ShowFailure(platform::translate("Unit1", "Движа глюка, аднака!!!"), "/tmp/a.txt\nis read-only; kept");
    return shown;
}

std::string toolkitText(const char* language, const char* context, const char* source)
{
    // Never installed in the application, so the expected text does not depend on what useLanguage
    // has loaded.
    QTranslator toolkit;
    // A missing catalogue returns a text such as "(no qtbase_de.qm)", so the failed comparison
    // names the file.
    if (!toolkit.load(QStringLiteral("qtbase_") + QLatin1String(language),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return std::string("(no qtbase_") + language + ".qm)";
    return toolkit.translate(context, source).toStdString();
}

TEST_F(WindowLanguageTest, TheWindowDescriptionSpeaksTheCatalogueFromTheStart)
{
    // Has to come before the window is built: the test covers the texts set during construction,
    // not a later change of language.
    ASSERT_EQ(platform::useLanguage({"eo"}), "eo");
    Form1Window form;
    const auto caption = [&form](const char* button) {
        return form.findChild<QPushButton*>(QString::fromLatin1(button))->text().toStdString();
    };
    EXPECT_EQ(caption("Button3"), "&Eliri");
    EXPECT_EQ(caption("btnNext"), "&Sekva paĝo de la sorĉisto");
    // Untranslated in the catalogue: the English source.
    EXPECT_EQ(caption("btnBack"), "&Back");
    const auto* const list = form.findChild<QTableView*>(QStringLiteral("ListView"));
    EXPECT_EQ(list->accessibleName().toStdString(), "Forviŝotaj dosieroj");
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString().toStdString(), "Nomo");
    // Titles are looked up one at a time, so an untranslated one stays English beside a translated
    // neighbour.
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString().toStdString(), "Size");
}

TEST_F(WindowLanguageTest, TheFailureBoxTakesItsTextsFromBothCatalogues)
{
    ASSERT_EQ(platform::useLanguage({"eo"}), "eo");
    const FailureBoxTexts shown = failureBoxShown();
    EXPECT_EQ(shown.text, "Ve, fuŝo!!!");
    EXPECT_EQ(shown.detail, "/tmp/a.txt\nis read-only; kept");
    EXPECT_EQ(shown.checkBox, "Ne plu montru tion dum ĉi tiu rulo");
    // No toolkit catalogue in this language: the toolkit's English.
    EXPECT_EQ(shown.okButton, "OK");
}

TEST_F(WindowLanguageTest, TheToolkitsOwnTextsComeFromItsCatalogueOfTheLanguage)
{
    for (const char* language : {"de", "ja"}) {
        ASSERT_EQ(platform::useLanguage({language}), language);
        const std::string open = toolkitText(language, "QFileDialog", "Open");
        // Without this check, a catalogue that left "Open" in English would let the next
        // comparison pass with nothing translated.
        EXPECT_NE(open, "Open") << language;
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open").toStdString(), open) << language;
        const FailureBoxTexts shown = failureBoxShown();
        EXPECT_EQ(shown.okButton, toolkitText(language, "QPlatformTheme", "OK")) << language;
        EXPECT_EQ(shown.checkBox, platform::translate("Messages", "Don't show this again during this run")) << language;
    }
    // Going back in the same process shows that the Japanese texts of the last round do not
    // linger, neither the toolkit's nor the program's.
    platform::useLanguage({"C"});
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open").toStdString(), "Open");
    EXPECT_EQ(failureBoxShown().checkBox, "Don't show this again during this run");
}

}  // namespace
