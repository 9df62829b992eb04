// The pictures with words in them follow the catalogue in use; English, and
// a language without a catalogue, show the pictures they always have.
#include "Form1Window.h"
#include "platform/Native.h"
#include "platform/Translation.h"

#include <QFile>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

const std::pair<const char*, const char*> pictures[] = {
    {"Image3", "welcome.bmp"}, {"Image1", "banner.bmp"}, {"Image2", "banner.bmp"},
    {"Image5", "finish.bmp"},  {"Image4", "process.bmp"},
};

QImage shown(const Form1Window& form, const char* image)
{
    const auto* label = form.findChild<QLabel*>(QString::fromLatin1(image));
    return label == nullptr ? QImage() : label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

QString resource(const std::string& picture)
{
    return QStringLiteral(":/pictures/") + QString::fromStdString(picture);
}

class PicturesInLanguageTest : public ::testing::Test {
protected:
    void TearDown() override { platform::useLanguage({"en"}); }

    // Every picture of a window opened in `language` is the resource named by
    // `expected` (the catalogue's folder, or "" for the English pictures);
    // the process page's, which has no words, is always the English one.
    void expectPictures(const std::string& language, const std::string& expected)
    {
        SCOPED_TRACE(language);
        platform::useLanguage({language});
        const Form1Window form;
        for (const auto& [image, name] : pictures) {
            const std::string folder = std::string(name) == "process.bmp" ? "" : expected;
            const QString path = resource(folder + name);
            ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
            EXPECT_EQ(shown(form, image), QImage(path).convertToFormat(QImage::Format_RGB32))
                << image << " should show " << path.toStdString();
        }
    }
};

TEST_F(PicturesInLanguageTest, EachCatalogueShowsItsOwnPictures)
{
    const auto catalogues = platform::native::catalogueNames();
    ASSERT_FALSE(catalogues.empty());
    for (const std::string& catalogue : catalogues)
        expectPictures(catalogue, catalogue + "/");
}

TEST_F(PicturesInLanguageTest, EnglishAndUncataloguedLanguagesShowTodaysPictures)
{
    for (const char* language : {"en_US", "C", "et_EE"})
        expectPictures(language, "");
}

}  // namespace
