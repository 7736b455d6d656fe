// Measuring with the mouse in the river picture: in plan view the markers are
// dragged along the tape and their tape magnifier is shown; in the
// cross-section a crosshair reads distance and depth, a right drag pans and
// the wheel zooms. The longitudinal section takes no mouse action.
#include "eddyworks/GeogMain.h"

#include "common/media/PictureHost.h"
#include "platform/NumberFormat.h"
#include "platform/WinCanvas.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStatusTipEvent>

namespace {

enum DragKind : int32_t { NoDrag = -1, CrosshairOrPan = 4 };

const QColor CrosshairGrey(128, 128, 128);
constexpr int WheelNotch = 120; // eighths of a degree in one notch of the wheel

const QString MarkerHint = QStringLiteral("Drag to move the marker.");
const QString MagnifierHint = QStringLiteral("Left click to zoom in on the scale.");
const QString SectionHint = QStringLiteral(
    "Drag the left mouse button to show a marker. Drag the right button to  pan. Mouse wheel to zoom.");

bool isTopHandle(int32_t handle)
{
    return handle == 0 || handle == 1;
}

bool isBottomHandle(int32_t handle)
{
    return handle == 2 || handle == 3;
}

} // namespace

void TGMainFrm::ConnectRiverPicture()
{
    connect(RiverPic, &PictureHost::mousePressed, this, &TGMainFrm::RiverPicMouseDown);
    connect(RiverPic, &PictureHost::mouseMoved, this, &TGMainFrm::RiverPicMouseMove);
    connect(RiverPic, &PictureHost::mouseReleased, this, &TGMainFrm::RiverPicMouseUp);
    connect(RiverPic, &PictureHost::wheelTurned, this, &TGMainFrm::RiverPicMouseWheel);
}

void TGMainFrm::RiverPicClick()
{
    RiverPic->setFocus(Qt::MouseFocusReason);
}

void TGMainFrm::DrawCrosshair(int32_t x, int32_t y)
{
    // Exclusive-or into the shown picture: drawn a second time at the same
    // point it disappears, and the next Redraw removes it anyway.
    QImage &shown = RiverPic->surface().image();
    if (shown.isNull())
        return;
    {
        QPainter painter(&shown);
        PainterCanvas canvas(painter, 96, 96);
        canvas.Pen.Color = CrosshairGrey;
        canvas.Pen.Mode = WinPenMode::Xor;
        canvas.moveTo(x, 0);
        canvas.lineTo(x, shown.height());
        canvas.moveTo(0, y);
        canvas.lineTo(shown.width(), y);
    }
    RiverPic->surface().notifyChanged();
}

void TGMainFrm::ShowSectionPoint(int32_t x, int32_t y)
{
    const TSIPoint point = River->SectionPointAt(x, y);
    Xst->setText(FormatNumber("%f", point.X));
    Yst->setText(FormatNumber("%f", point.Y));
}

void TGMainFrm::SetPictureHint(const QString &hint)
{
    // The status line follows the mouse over the handles; a static status tip
    // of the picture could not.
    if (hint == RiverPicHint)
        return;
    RiverPicHint = hint;
    QStatusTipEvent tip(hint);
    QApplication::sendEvent(this, &tip);
}

void TGMainFrm::RiverPicMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos)
{
    switch (River->View) {
    case 0:
        DragIndex = River->HitTestHandle(pos.x(), pos.y());
        if (isTopHandle(DragIndex)) {
            const WinRect tape = River->GetMarkerDragRect();
            const QPoint origin = RiverPic->mapToGlobal(QPoint(0, 0));
            markerConfiner_.confine(WinRect(tape.Left + origin.x(), tape.Top + origin.y(), tape.Right + origin.x(),
                                            tape.Bottom + origin.y()));
        } else if (isBottomHandle(DragIndex)) {
            River->DrawScaleMagnifier(DragIndex);
        }
        break;
    case 1:
        DragIndex = CrosshairOrPan;
        LastMouseX = pos.x();
        LastMouseY = pos.y();
        if (button == Qt::LeftButton) {
            DrawCrosshair(pos.x(), pos.y());
            ShowSectionPoint(pos.x(), pos.y());
        }
        break;
    default: DragIndex = NoDrag; break;
    }
}

void TGMainFrm::HoverRiverPicture(QPoint pos)
{
    const int32_t handle = River->HitTestHandle(pos.x(), pos.y());
    if (isTopHandle(handle)) {
        RiverPic->setCursor(Qt::SplitHCursor);
        SetPictureHint(MarkerHint);
    } else if (isBottomHandle(handle) && FloatStopped) {
        RiverPic->setCursor(ZoomCursor);
        SetPictureHint(MagnifierHint);
    } else {
        RiverPic->unsetCursor();
        SetPictureHint(River->View == 1 ? SectionHint : QString());
    }
}

void TGMainFrm::RiverPicMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint pos)
{
    if (DragIndex == NoDrag) {
        HoverRiverPicture(pos);
    } else if (isTopHandle(DragIndex)) {
        // The marker stays on the tape wherever the pointer goes.
        const QPoint global = markerConfiner_.follow(RiverPic->mapToGlobal(pos));
        const QPoint onTape = CursorConfiner::clampInto(River->GetMarkerDragRect(), RiverPic->mapFromGlobal(global));
        River->DragMarker(onTape.x(), onTape.y(), DragIndex);
    } else if (DragIndex == CrosshairOrPan) {
        if (buttons.testFlag(Qt::LeftButton)) {
            ShowSectionPoint(pos.x(), pos.y());
            DrawCrosshair(LastMouseX, LastMouseY);
            LastMouseX = pos.x();
            LastMouseY = pos.y();
            DrawCrosshair(LastMouseX, LastMouseY);
        } else if (buttons.testFlag(Qt::RightButton)) {
            River->Pan(pos.x() - LastMouseX, pos.y() - LastMouseY);
            LastMouseX = pos.x();
            LastMouseY = pos.y();
        }
    }
}

void TGMainFrm::RiverPicMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    markerConfiner_.release();
    if (River->View == 0) {
        River->UpdateMarkerHandles();
        if (DragIndex >= 2)
            River->Redraw();
    } else {
        // The fresh picture has no crosshair in it.
        River->Redraw();
    }
    DragIndex = NoDrag;
    RiverPicClick();
}

void TGMainFrm::RiverPicMouseWheel(int delta, Qt::KeyboardModifiers, QPoint)
{
    if (delta == 0 || !RiverPic->hasFocus())
        return;
    // A touchpad sends many small deltas; a zoom step takes a notch's worth,
    // and turning the other way starts the count afresh.
    if ((delta > 0) != (wheelDelta_ > 0))
        wheelDelta_ = 0;
    wheelDelta_ += delta;
    while (wheelDelta_ >= WheelNotch || wheelDelta_ <= -WheelNotch) {
        const int step = wheelDelta_ > 0 ? 1 : -1;
        wheelDelta_ -= step * WheelNotch;
        const int32_t zoom = River->Zoom + step;
        if (zoom >= 1 && zoom <= 10)
            River->SetZoom(zoom);
    }
}
