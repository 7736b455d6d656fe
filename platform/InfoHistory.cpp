/*
 * Keeps pages newest first with a current index, and emits changed after every change.
 */
#include "platform/InfoHistory.h"

void InfoHistory::load(const QString &fileName)
{
    // Items A,B,C at index 1 become B,C, then N,B,C after loading N.
    items_ = items_.mid(index_);
    items_.prepend(fileName);
    while (items_.size() > Capacity)
        items_.removeLast();
    index_ = 0;
    emit changed();
}

void InfoHistory::setIndex(int index)
{
    if (index < 0 || index >= items_.size())
        return;
    index_ = index;
    emit changed();
}

void InfoHistory::home(const QString &fileName)
{
    items_ = QStringList{fileName};
    index_ = 0;
    emit changed();
}

void InfoHistory::clear()
{
    items_.clear();
    index_ = 0;
    emit changed();
}
