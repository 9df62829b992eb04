#include "Form1Window.h"
#include "platform/Native.h"

#include <QByteArray>
#include <QCheckBox>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace platform::native {

namespace {

// Owned by the main window, over which the toolkit centres it, and which it
// keeps from input meanwhile; before there is one, centred on the screen.
class PlainBox final : public QMessageBox {
public:
    PlainBox(const std::string& title, const std::string& text)
        : QMessageBox(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                      QMessageBox::Ok, mainWindowIfAny())
    {
        // Some styles put a pictogram on dialog buttons; the box shows none.
        button(QMessageBox::Ok)->setIcon(QIcon());
    }
};

}  // namespace

void showMessageBox(const std::string& title, const std::string& text)
{
    PlainBox box(title, text);
    box.exec();
}

bool showFailureBox(const std::string& title, const std::string& text, const std::string& detail,
                    const std::string& checkCaption)
{
    PlainBox box(title, text);
    // The path is the file system's bytes, decoded as the list decodes it.
    box.setInformativeText(QFile::decodeName(QByteArray::fromStdString(detail)));
    // A name may look like markup; it is shown as it is.
    if (auto* const informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    auto* const silence = new QCheckBox(QString::fromStdString(checkCaption));
    box.setCheckBox(silence);
    box.exec();
    return silence->isChecked();
}

}  // namespace platform::native
