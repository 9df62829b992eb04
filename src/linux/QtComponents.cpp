#include "QtComponents.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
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
    widget_.setText(fromUtf8(caption));
    widget_.adjustSize();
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
    widget_.selectionModel()->setCurrentIndex(widget_.model()->index(row, 0), QItemSelectionModel::NoUpdate);
}
