#include "common/frame/CentreOnOwner.h"

#include "common/frame/FrameBounds.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

const char KeeperName[] = "centreOnOwnerKeeper";

class OwnedDialogPlacer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            // A dialog that was moved has a place of its own.
            if (dialog && dialog->isWindow() && dialog->parentWidget() && !dialog->testAttribute(Qt::WA_Moved))
                CentreOnOwner(dialog, dialog->parentWidget());
        }
        return QObject::eventFilter(watched, event);
    }
};

// The top-left corner that keeps a window of this size inside area; the left
// and top edges win when it is larger.
int keptInside(int at, int size, int first, int extent)
{
    return std::max(first, std::min(at, first + extent - size));
}

} // namespace

QRect CentredFrame(const QWidget &owner, QSize clientSize)
{
    const QSize frame = owner.frameGeometry().size() - owner.geometry().size();
    const QRect area = owner.screen()->availableGeometry();
    QRect bounds(QPoint(), (clientSize + frame).boundedTo(area.size()));
    bounds.moveCenter(owner.frameGeometry().center());
    bounds.moveLeft(std::clamp(bounds.left(), area.left(), area.left() + area.width() - bounds.width()));
    bounds.moveTop(std::clamp(bounds.top(), area.top(), area.top() + area.height() - bounds.height()));
    return bounds;
}

void CentreOnOwner(QWidget *dialog, const QWidget *owner)
{
    if (!owner)
        return;
    // The dialog keeps its size; only a frame larger than the screen is
    // let out past its right and bottom edges.
    const QSize frame = owner->window()->frameGeometry().size() - owner->window()->geometry().size();
    const QRect area = owner->screen()->availableGeometry();
    QRect bounds(QPoint(), dialog->size() + frame);
    bounds.moveCenter(owner->window()->frameGeometry().center());
    bounds.moveTo(keptInside(bounds.left(), bounds.width(), area.left(), area.width()),
                  keptInside(bounds.top(), bounds.height(), area.top(), area.height()));
    auto *keeper = static_cast<FrameBoundsKeeper *>(
        dialog->findChild<QObject *>(QLatin1String(KeeperName), Qt::FindDirectChildrenOnly));
    if (!keeper) {
        keeper = new FrameBoundsKeeper(*dialog);
        keeper->setObjectName(QLatin1String(KeeperName));
    }
    keeper->apply(WinRect::fromQRect(bounds));
    if (dialog->isVisible())
        keeper->shown();
}

void CentreOwnedDialogs(QObject *lifetime)
{
    QCoreApplication::instance()->installEventFilter(new OwnedDialogPlacer(lifetime));
}

void CentreOnScreen(QWidget *dialog)
{
    if (const QScreen *screen = dialog->screen()) {
        const QRect area = screen->availableGeometry();
        dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    }
}
