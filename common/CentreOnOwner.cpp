#include "CentreOnOwner.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The top-left corner that keeps a window of this size inside area; the left
// and top edges win when it is larger.
int keptInside(int at, int size, int first, int extent)
{
    return std::max(first, std::min(at, first + extent - size));
}

} // namespace

void CentreOnOwner(QWidget *dialog, const QWidget *owner)
{
    if (!owner)
        return;
    // move() places the frame, whose edges count once the window system has
    // given them.
    const QSize frame = dialog->frameGeometry().size().expandedTo(dialog->size());
    QPoint corner = owner->frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2);
    if (const QScreen *screen = owner->screen()) {
        const QRect shown = screen->availableGeometry();
        corner.setX(keptInside(corner.x(), frame.width(), shown.left(), shown.width()));
        corner.setY(keptInside(corner.y(), frame.height(), shown.top(), shown.height()));
    }
    dialog->move(corner);
}

void CentreOnScreen(QWidget *dialog)
{
    if (const QScreen *screen = dialog->screen()) {
        const QRect area = screen->availableGeometry();
        dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    }
}
