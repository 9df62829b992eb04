#include "platform/Native.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace platform::native {

void showMessageBox(const std::string& title, const std::string& text)
{
    // No parent: the toolkit centres a parentless dialog on the screen.
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok);
    // Some styles put a pictogram on dialog buttons; the box shows none.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

}  // namespace platform::native
