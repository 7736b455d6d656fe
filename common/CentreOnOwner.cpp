#include "CentreOnOwner.h"

#include <QWidget>

void CentreOnOwner(QWidget *dialog, const QWidget *owner)
{
    if (!owner)
        return;
    const QRect area = owner->frameGeometry();
    dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
}
