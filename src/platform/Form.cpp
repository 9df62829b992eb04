/*
 * Turns a window close into a request to end the application.
 */
#include "platform/Form.h"

#include "platform/Application.h"

#include <QCloseEvent>

namespace platform {

void TForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Application.Terminate();
}

}  // namespace platform
