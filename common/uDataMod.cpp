/*
 * Loads icons from the ImageList resources by size and index; an index outside the list's count or
 * a missing file gives an empty QIcon.
 */
#include "uDataMod.h"

#include <QFile>

namespace {

QIcon listIcon(int size, int count, int index)
{
    if (index < 0 || index >= count)
        return QIcon();
    const QString path = QStringLiteral(":/ImageList%1/%2.png").arg(size).arg(index);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

} // namespace

QIcon TDataMod::icon24(int index)
{
    return listIcon(24, Buttons24Count, index);
}

QIcon TDataMod::icon16(int index)
{
    return listIcon(16, Buttons16Count, index);
}
