/*
 * Fills Files from the hook when one is set, otherwise from the owning window's chooser.
 */
#include "platform/OpenDialog.h"

#include <utility>

namespace platform {

namespace {

TOpenDialog::ChooserHook& chooserHook()
{
    static TOpenDialog::ChooserHook hook;
    return hook;
}

}  // namespace

TOpenDialog::TOpenDialog(FileChooser& chooser) : chooser_(chooser) {}

bool TOpenDialog::Execute()
{
    // Cleared first, so a chooser that throws cannot leave the previous choice behind.
    Files.clear();
    const ChooserHook& hook = chooserHook();
    Files = hook ? hook() : chooser_.chooseFiles();
    return !Files.empty();
}

void TOpenDialog::setChooserHook(ChooserHook hook)
{
    chooserHook() = std::move(hook);
}

}  // namespace platform
