#include "common/media/PictureHost.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {

// The size a picture box has before anything is drawn on it.
constexpr int EmptySide = 105;

// Logical pixels are image pixels: the image is drawn unscaled at the origin.
QPoint imagePoint(const QPointF &position)
{
    return QPoint(static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())));
}

} // namespace

PictureHost::PictureHost(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    resize(EmptySide, EmptySide);
    surface_.setChangeHandler([this] { pictureChanged(); });
}

PictureHost::~PictureHost()
{
    surface_.setChangeHandler(nullptr);
}

QSize PictureHost::sizeHint() const
{
    return surface_.image().isNull() ? QSize(EmptySide, EmptySide) : surface_.image().size();
}

void PictureHost::pictureChanged()
{
    if (surface_.image().size() != shownSize_) {
        shownSize_ = surface_.image().size();
        updateGeometry();
    }
    if (repaintAtOnce_)
        repaint();
    else
        update();
}

void PictureHost::paintEvent(QPaintEvent *)
{
    // Only ever a copy of what the model last drew, overlays included; the
    // device pixel ratio is the painter's business.
    QPainter painter(this);
    if (!surface_.image().isNull())
        painter.drawImage(0, 0, surface_.image());
}

void PictureHost::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event->button(), event->modifiers(), imagePoint(event->position()));
}

void PictureHost::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(event->buttons(), event->modifiers(), imagePoint(event->position()));
}

void PictureHost::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(event->button(), event->modifiers(), imagePoint(event->position()));
}

void PictureHost::wheelEvent(QWheelEvent *event)
{
    emit wheelTurned(event->angleDelta().y(), event->modifiers(), imagePoint(event->position()));
    event->accept();
}

void PictureHost::keyPressEvent(QKeyEvent *event)
{
    emit keyPressed(event->key(), event->modifiers(), event->text());
}
