/*
 * Computes the map strip's geometry with free functions, namely the kilometre-line hit test, the
 * label text and the label box, and draws the strip through a WinCanvas. MapStripWidget holds the
 * picture, the marker position and the label value. Each change marks its buffer stale, and
 * image() redraws the buffer lazily for paintEvent to show. Mouse moves change the cursor over a
 * kilometre line, and presses on one are reported by a signal.
 */
#include "common/info/MapStrip.h"

#include "platform/ContentPaths.h"
#include "platform/NumberFormat.h"
#include "platform/PictureFile.h"
#include "platform/WinCanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int ScreenPpi = 96;
constexpr int LineReach = 5; // a press this far from a line misses it

} // namespace

int MapGridLineAt(int x, int mapWidth)
{
    const int spacing = (mapWidth - 20) / 10;
    for (int i = 0; i <= 10; ++i) {
        const int line = i * spacing;
        if (line - LineReach < x && x < line + LineReach)
            return i;
    }
    return -1;
}

QString MapLabelText(long double km)
{
    return QStringLiteral(" Distance downstream ") + FormatNumber("%f", static_cast<double>(km))
        + QStringLiteral(" km ");
}

WinRect MapLabelBox(int position, int mapWidth, int mapHeight, int textWidth, int textHeight)
{
    const int half = textWidth / 2;
    const int top = mapHeight / 2 + 12;
    const int bottom = top + textHeight + 2;
    // Near either end the box is pinned to the map edge. For a text width of 101, half is 50; at
    // position 20 the box runs from 0 to 100.
    if (position < half)
        return WinRect(0, top, 2 * half, bottom);
    if (position > mapWidth - half)
        return WinRect(mapWidth - 2 * half, top, mapWidth, bottom);
    return WinRect(position - half, top, position + half, bottom);
}

void DrawMapStrip(WinCanvas &canvas, const QImage &picture, int mapWidth, int mapHeight, int position,
                  const QString &label)
{
    if (!picture.isNull())
        canvas.draw(0, 0, picture);

    const int h = mapHeight / 2;
    canvas.Pen = WinPen{};
    canvas.Brush = WinBrush{Qt::red};
    // The red triangle's tip sits at the position on the map's middle line and its 10-pixel base
    // lies below it.
    canvas.polygon({QPoint(position, h), QPoint(position - 5, h + 10), QPoint(position + 5, h + 10)});

    canvas.Font = WinFont{};
    canvas.Font.Height = -13;
    const int half = canvas.textWidth(label) / 2;
    const WinRect box = MapLabelBox(position, mapWidth, mapHeight, canvas.textWidth(label), canvas.textHeight(label));
    canvas.Brush = WinBrush{Qt::white};
    canvas.rectangle(box);
    // A clear brush draws the label text without a fill of its own, and it also keeps the later
    // frame from painting over the picture.
    canvas.Brush.Style = WinBrushStyle::Clear;
    canvas.textOut((box.Left + box.Right) / 2 - half, box.Top + 1, label);

    canvas.Pen.Color = QColor(0x80, 0x80, 0x80);
    canvas.rectangle(0, 0, mapWidth, mapHeight);
}

MapStripWidget::MapStripWidget(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void MapStripWidget::setMapSize(int width, int height)
{
    // The size is fixed before redrawing, because the buffer is rebuilt at the widget's size.
    setFixedSize(width, height);
    redraw();
}

void MapStripWidget::loadPicture(const QString &fileName)
{
    picture_ = ContentPictureOrNull(ContentPaths::programFolder(), fileName);
    redraw();
}

void MapStripWidget::setMarker(int position, long double labelKm)
{
    position_ = position;
    labelKm_ = labelKm;
    redraw();
}

void MapStripWidget::redraw()
{
    stale_ = true;
    update();
}

const QImage &MapStripWidget::image() const
{
    if (stale_) {
        // The buffer is filled white because the picture may be null.
        buffer_ = QImage(width(), height(), QImage::Format_ARGB32_Premultiplied);
        buffer_.fill(Qt::white);
        QPainter painter(&buffer_);
        PainterCanvas canvas(painter, ScreenPpi, ScreenPpi);
        DrawMapStrip(canvas, picture_, width(), height(), position_, MapLabelText(labelKm_));
        stale_ = false;
    }
    return buffer_;
}

void MapStripWidget::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, image());
}

void MapStripWidget::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(gridLineAt(event->position().toPoint().x()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void MapStripWidget::mousePressEvent(QMouseEvent *event)
{
    const int line = gridLineAt(event->position().toPoint().x());
    if (line >= 0)
        emit gridLinePressed(line, event->buttons());
}
