#include "common/controls/SiteListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

SiteListBox::SiteListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every line is one name in one font: the list lays out thousands of
    // sites without measuring each.
    setUniformItemSizes(true);
}

int SiteListBox::selectedIndex() const
{
    const int row = currentRow();
    return row >= 0 && item(row)->isSelected() ? row : -1;
}

void SiteListBox::selectIndex(int index)
{
    const QSignalBlocker blocker(this);
    setCurrentRow(index);
    if (index < 0)
        clearSelection();
}

void SiteListBox::setNames(const QStringList &names)
{
    const QSignalBlocker blocker(this);
    const int selected = currentRow();
    while (count() > names.size())
        delete takeItem(count() - 1);
    for (int row = 0; row < names.size(); ++row) {
        if (row < count())
            item(row)->setText(names[row]);
        else
            addItem(names[row]);
    }
    selectIndex(std::min(selected, count() - 1));
}

QItemSelectionModel::SelectionFlags SiteListBox::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return command;
}

// A press moves the selection; the choice is reported once the button is let
// go, also when it was let go over another line.
void SiteListBox::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && selectedIndex() >= 0)
        emit siteClicked();
}

void SiteListBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        event->accept();
        emit deletePressed();
        return;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && selectedIndex() >= 0)
        emit siteClicked();
}
