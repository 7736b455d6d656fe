#include "CentreOnOwner.h"

#include <QScreen>
#include <QWidget>

void CentreOnOwner(QWidget *dialog, const QWidget *owner)
{
    if (!owner)
        return;
    const QRect area = owner->frameGeometry();
    dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
}

void CentreOnScreen(QWidget *dialog)
{
    if (const QScreen *screen = dialog->screen()) {
        const QRect area = screen->availableGeometry();
        dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    }
}
