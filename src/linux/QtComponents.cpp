/*
 * Carries out component calls on Qt widgets, mostly by forwarding each to the widget reference
 * held and converting text between std::string and QString. The list box does more: entries go
 * into its own model, and its copy action takes the selected rows back through that model to the
 * clipboard. Busy cursor calls must come in pairs, since each pushes or pops one.
 */
#include "QtComponents.h"

#include "Look.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

void QtWindow::setCaption(const std::string& caption)
{
    widget_.setWindowTitle(fromUtf8(caption));
}

void QtWindow::show()
{
    widget_.show();
}

void QtWindow::showBusy(bool busy)
{
    // The toolkit stacks override cursors, as the calls nest.
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

int QtNotebook::PageIndex() const
{
    return widget_.currentIndex();
}

void QtNotebook::showPage(int index)
{
    widget_.setCurrentIndex(index);
}

void QtButton::setVisible(bool visible)
{
    widget_.setVisible(visible);
}

std::string QtButton::Caption() const
{
    return widget_.text().toStdString();
}

void QtButton::setCaption(const std::string& caption)
{
    widget_.setText(fromUtf8(caption));
}

int QtProgressBar::Position() const
{
    return widget_.value();
}

// QProgressBar ignores a value outside its range, so a larger maximum has to be set before a
// position that needs it.
void QtProgressBar::setPosition(int position)
{
    widget_.setValue(position);
}

void QtProgressBar::setMax(int maximum)
{
    widget_.setMaximum(maximum);
}

void QtLabel::setCaption(const std::string& caption)
{
    // The label fits its text from the edge its lines start at: the left one,
    // or the right one in a mirrored window.
    const int end = widget_.geometry().right();
    widget_.setText(fromUtf8(caption));
    // Resized before the move below, which needs the new width. A mirrored label at x 100, 50
    // wide, ends at 149; grown to 80, it moves to 149 - 80 + 1 = 70 and still ends there.
    widget_.adjustSize();
    if (widget_.layoutDirection() == Qt::RightToLeft)
        widget_.move(end - widget_.width() + 1, widget_.y());
}

void QtLabel::setVisible(bool visible)
{
    widget_.setVisible(visible);
}

void QtImage::setVisible(bool visible)
{
    widget_.setVisible(visible);
}

QtListBox::QtListBox(QListView& widget) : widget_(widget)
{
    widget_.setModel(&model_);
    auto* const copy = new QAction(QString::fromStdString(platform::translate(copyCaption)), &widget_);
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut acts only while the list has the focus.
    copy->setShortcutContext(Qt::WidgetShortcut);
    // The lambda holds this object's address; the widget, as context, ends the connection when it
    // is destroyed.
    QObject::connect(copy, &QAction::triggered, &widget_, [this] { this->copy(); });
    widget_.addAction(copy);
    widget_.setContextMenuPolicy(Qt::ActionsContextMenu);
}

void QtListBox::setVisible(bool visible)
{
    widget_.setVisible(visible);
}

void QtListBox::showEntries(const NotErasedList& list)
{
    model_.show(list);
}

void QtListBox::copy() const
{
    QGuiApplication::clipboard()->setText(model_.copiedText(widget_.selectionModel()->selectedRows()));
}

std::vector<int> QtListView::selectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& row : widget_.selectionModel()->selectedRows())
        rows.push_back(row.row());
    return rows;
}

void QtListView::setCurrentRow(int row)
{
    // NoUpdate moves the current row without changing what is selected.
    widget_.selectionModel()->setCurrentIndex(widget_.model()->index(row, 0), QItemSelectionModel::NoUpdate);
}
