#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

class QWidget;

namespace platform {

// The open-file dialog: several existing files, never folders. Files holds
// the chosen full paths, as the file system spells them, in the chooser's
// order; it is emptied each time the chooser opens, so a cancel leaves it empty.
class TOpenDialog {
public:
    bool Execute(QWidget* owner);

    QList<QByteArray> Files;

    // Lets tests supply the next Files instead of showing the chooser.
    using ChooserHook = std::function<QList<QByteArray>()>;
    static void setChooserHook(ChooserHook hook);
};

}  // namespace platform
