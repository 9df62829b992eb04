/*
 * Fills Files from an installed hook or else from a modal Qt chooser, and returns whether any path
 * was chosen.
 */
#include "platform/OpenDialog.h"

#include <QFile>
#include <QFileDialog>

#include <utility>

namespace platform {

namespace {

TOpenDialog::ChooserHook& chooserHook()
{
    // Constructed on first use, so a hook can be set even during static initialisation.
    static TOpenDialog::ChooserHook hook;
    return hook;
}

}  // namespace

bool TOpenDialog::Execute(QWidget* owner)
{
    Files.clear();
    if (const ChooserHook& hook = chooserHook()) {
        Files = hook();
        return !Files.isEmpty();
    }
    // The toolkit's own chooser behaves the same on every desktop.
    QFileDialog chooser(owner);
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setFileMode(QFileDialog::ExistingFiles);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    if (chooser.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = chooser.selectedFiles();
    Files.reserve(chosen.size());
    // Qt hands back UTF-16 paths; encodeName gives the bytes that file system calls take.
    for (const QString& path : chosen)
        Files.append(QFile::encodeName(path));
    return !Files.isEmpty();
}

void TOpenDialog::setChooserHook(ChooserHook hook)
{
    chooserHook() = std::move(hook);
}

}  // namespace platform
