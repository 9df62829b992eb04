#pragma once

#include <QWidget>

namespace platform {

// A main window: closing it with the title-bar close box asks the application
// to end, the same as any other termination request. The window itself stays
// until the main loop has ended.
class TForm : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace platform
