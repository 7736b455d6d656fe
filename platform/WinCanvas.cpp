#include "platform/WinCanvas.h"

#include "platform/Numeric.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The height the drawing code gets when it leaves the font height at 0.
constexpr int DefaultFontPoints = 8;

// How much a painter's transform enlarges the canvas's pixels, the smaller
// of its two axes (below 1: it draws smaller).
qreal linearScale(const QTransform &t)
{
    return std::min(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
}

int cellHeight(const QFont &font)
{
    const QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent();
}

// The largest pixel size whose cell (ascent + descent) is no higher than the
// requested cell height; fonts scale almost linearly, so one estimate and a
// step or two settle it.
int pixelSizeForCell(QFont font, int cell)
{
    font.setPixelSize(cell);
    const int measured = cellHeight(font);
    int size = measured > 0 ? std::max<int>(1, static_cast<int>(Round(Extended(cell) * cell / measured))) : cell;
    font.setPixelSize(size);
    while (size > 1 && cellHeight(font) > cell)
        font.setPixelSize(--size);
    for (;;) {
        font.setPixelSize(size + 1);
        if (cellHeight(font) > cell)
            break;
        ++size;
    }
    return size;
}

QPolygon toPolygon(const std::vector<QPoint> &points)
{
    return QPolygon(QList<QPoint>(points.begin(), points.end()));
}

// The rectangle Qt draws an ellipse in: one less than the Windows rectangle,
// whose right and bottom lie outside the shape.
QRect ellipseBox(const WinRect &r)
{
    return QRect(r.Left, r.Top, r.width() - 1, r.height() - 1);
}

// Qt measures a pie's angles on the circle that the ellipse is squeezed from,
// counter-clockwise from three o'clock; the radial through a point meets the
// ellipse at this angle, in degrees.
Extended radialAngle(const QRectF &box, QPoint through)
{
    const Extended dx = through.x() - box.center().x();
    const Extended dy = box.center().y() - through.y();
    const Extended halfWidth = box.width() / 2;
    const Extended halfHeight = box.height() / 2;
    return std::atan2(dy * halfWidth, dx * halfHeight) * 180.0L / 3.141592653589793238462643383279502884L;
}

// The pen's mode for one line. Qt's raster exclusive-or keeps the alpha byte
// of the picture, so an opaque picture stays opaque.
class PenModeScope {
public:
    PenModeScope(QPainter &painter, WinPenMode mode) : painter_(painter), before_(painter.compositionMode())
    {
        if (mode == WinPenMode::Xor)
            painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    }
    ~PenModeScope() { painter_.setCompositionMode(before_); }
    PenModeScope(const PenModeScope &) = delete;
    PenModeScope &operator=(const PenModeScope &) = delete;

private:
    QPainter &painter_;
    const QPainter::CompositionMode before_;
};

} // namespace

QString WinFontFamily(const QString &face)
{
    if (face.compare(QLatin1String("arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return face;
}

QFont QFontForWinFont(const WinFont &font, int ppiY)
{
    QFont result(WinFontFamily(font.Name));
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    const int height = font.Height != 0 ? font.Height : -MulDiv(DefaultFontPoints, ppiY, 72);
    result.setPixelSize(height < 0 ? -height : pixelSizeForCell(result, height));
    return result;
}

// What was last handed to the painter, so that repeated calls with the same
// state do not rebuild pens and fonts.
struct PainterCanvas::Cache {
    std::optional<WinFont> font;
    QFont qfont;
    int ascent = 0;
    int cell = 0;
    std::optional<WinPen> pen;
    std::optional<WinBrush> brush;
};

PainterCanvas::PainterCanvas(QPainter &painter, int ppiX, int ppiY, TextMeasure measure)
    : WinCanvas(ppiX, ppiY), painter_(painter), measure_(measure), cache_(std::make_unique<Cache>())
{
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBackgroundMode(Qt::TransparentMode);
}

PainterCanvas::~PainterCanvas()
{
    painter_.restore();
}

const QFont &PainterCanvas::qfont()
{
    // The colour does not change the metrics.
    WinFont shape = Font;
    shape.Color = QColor();
    if (cache_->font != shape) {
        cache_->font = shape;
        cache_->qfont = QFontForWinFont(shape, ppiY());
        const QFontMetrics fm = metrics(cache_->qfont);
        cache_->ascent = fm.ascent();
        cache_->cell = fm.ascent() + fm.descent();
    }
    return cache_->qfont;
}

qreal PainterCanvas::halfPoint() const
{
    return std::max(ppiX(), ppiY()) / 144.0;
}

void PainterCanvas::usePen()
{
    if (cache_->pen == Pen)
        return;
    cache_->pen = Pen;
    if (Pen.Style == WinPenStyle::Clear) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    // A flat cap leaves out the end pixel of a line, as the drawing code
    // expects; a wider pen ends and joins round.
    const bool wide = Pen.Width > 1;
    QPen pen(Pen.Color, std::max(1, Pen.Width), Qt::SolidLine, wide ? Qt::RoundCap : Qt::FlatCap,
             wide ? Qt::RoundJoin : Qt::MiterJoin);
    if (Pen.Style == WinPenStyle::Dash)
        pen.setStyle(Qt::DashLine);
    else if (Pen.Style == WinPenStyle::Dot)
        pen.setStyle(Qt::DotLine);
    // A page drawn in printer pixels and shrunk onto the screen would thin a
    // one-pixel line to a pale fraction of a pixel: it stays one crisp device
    // pixel instead. On paper a line is never thinner than half a point, which
    // a one-pixel line of a fine printer would be, and PDF viewers would lose,
    // also where a page is drawn smaller to fit inside wide margins.
    const qreal scale = linearScale(painter_.combinedTransform());
    // Printouts to PDF are drawn on a PDF writer, the rest on a printer.
    const bool onPaper = (painter_.device() && painter_.device()->devType() == QInternal::Printer)
        || (painter_.paintEngine() && painter_.paintEngine()->type() == QPaintEngine::Pdf);
    if (!wide && scale < 1 && !onPaper)
        pen.setCosmetic(true);
    else
        pen.setWidthF(
            std::max(pen.widthF(), onPaper ? halfPoint() / std::clamp(scale, qreal(0.01), qreal(1)) : halfPoint()));
    painter_.setPen(pen);
}

void PainterCanvas::useBrush()
{
    if (cache_->brush == Brush)
        return;
    cache_->brush = Brush;
    painter_.setBrush(Brush.isClear() ? QBrush(Qt::NoBrush) : QBrush(Brush.Color));
}

QFontMetrics PainterCanvas::metrics(const QFont &font) const
{
    return measure_ == TextMeasure::Font ? QFontMetrics(font) : QFontMetrics(font, painter_.device());
}

int PainterCanvas::textWidth(const QString &text)
{
    return metrics(qfont()).horizontalAdvance(text);
}

int PainterCanvas::textHeight(const QString &)
{
    qfont();
    return cache_->cell;
}

void PainterCanvas::textOut(int x, int y, const QString &text)
{
    const QFont &font = qfont();
    const int width = textWidth(text);
    painter_.save();
    painter_.translate(x, y);
    if (Font.Escapement != 0)
        painter_.rotate(-Font.Escapement / 10.0);
    if (!Brush.isClear())
        painter_.fillRect(QRect(0, 0, width, cache_->cell), Brush.Color);
    painter_.setFont(font);
    painter_.setPen(Font.Color);
    painter_.drawText(0, cache_->ascent, text);
    painter_.restore();
}

void PainterCanvas::rectangle(const WinRect &r)
{
    if (r.isEmpty())
        return;
    if (!Brush.isClear())
        painter_.fillRect(r.toQRect(), Brush.Color);
    if (Pen.Style == WinPenStyle::Clear)
        return;
    usePen();
    painter_.save();
    painter_.setBrush(Qt::NoBrush);
    // A one-pixel outline of QRect(x, y, w, h) covers x..x+w, so one less keeps
    // the right and bottom edges inside the Windows rectangle.
    painter_.drawRect(QRect(r.Left, r.Top, r.width() - 1, r.height() - 1));
    painter_.restore();
}

void PainterCanvas::fillRect(const WinRect &r)
{
    if (!r.isEmpty() && !Brush.isClear())
        painter_.fillRect(r.toQRect(), Brush.Color);
}

void PainterCanvas::frameRect(const WinRect &r)
{
    if (r.isEmpty() || Brush.isClear())
        return;
    const QColor colour = Brush.Color;
    painter_.fillRect(QRect(r.Left, r.Top, r.width(), 1), colour);
    painter_.fillRect(QRect(r.Left, r.Bottom - 1, r.width(), 1), colour);
    painter_.fillRect(QRect(r.Left, r.Top, 1, r.height()), colour);
    painter_.fillRect(QRect(r.Right - 1, r.Top, 1, r.height()), colour);
}

void PainterCanvas::ellipse(const WinRect &r)
{
    if (r.isEmpty())
        return;
    usePen();
    useBrush();
    painter_.drawEllipse(ellipseBox(r));
}

void PainterCanvas::pie(const WinRect &r, QPoint start, QPoint end)
{
    if (r.isEmpty())
        return;
    const QRect box = ellipseBox(r);
    const Extended from = radialAngle(box, start);
    Extended span = radialAngle(box, end) - from;
    if (span <= 0)
        span += 360;
    usePen();
    useBrush();
    // Qt takes sixteenths of a degree.
    painter_.drawPie(box, static_cast<int>(Round(from * 16)), static_cast<int>(Round(span * 16)));
}

void PainterCanvas::drawEmbedded(const WinRect &r, const QString &, const EmbeddedRoutine &paint)
{
    if (r.isEmpty())
        return;
    painter_.save();
    painter_.setClipRect(r.toQRect(), Qt::IntersectClip);
    paint(painter_);
    painter_.restore();
}

void PainterCanvas::clipToEllipse(const WinRect &r)
{
    painter_.setClipRegion(QRegion(r.toQRect(), QRegion::Ellipse));
}

void PainterCanvas::removeClip()
{
    painter_.setClipping(false);
}

void PainterCanvas::polygon(const std::vector<QPoint> &points)
{
    if (points.empty())
        return;
    usePen();
    useBrush();
    painter_.drawPolygon(toPolygon(points), Qt::OddEvenFill);
}

void PainterCanvas::polyline(const std::vector<QPoint> &points)
{
    if (points.size() < 2 || Pen.Style == WinPenStyle::Clear)
        return;
    usePen();
    const PenModeScope mode(painter_, Pen.Mode);
    painter_.drawPolyline(toPolygon(points));
}

void PainterCanvas::draw(int x, int y, const QImage &image)
{
    painter_.drawImage(x, y, image);
}

void PainterCanvas::drawLine(QPoint from, QPoint to)
{
    if (from == to || Pen.Style == WinPenStyle::Clear)
        return;
    usePen();
    const PenModeScope mode(painter_, Pen.Mode);
    painter_.drawLine(from, to);
}

void RecordingCanvas::record(Op op, const WinRect &rect, std::vector<QPoint> points, const QString &text)
{
    calls_.push_back(Call{op, rect, std::move(points), text, Pen, Brush, Font});
}

std::vector<RecordingCanvas::Call> RecordingCanvas::callsOf(Op op) const
{
    std::vector<Call> result;
    for (const Call &call : calls_)
        if (call.op == op)
            result.push_back(call);
    return result;
}

void RecordingCanvas::textOut(int x, int y, const QString &text)
{
    record(Op::TextOut, WinRect(), {QPoint(x, y)}, text);
}

void RecordingCanvas::rectangle(const WinRect &r)
{
    record(Op::Rectangle, r);
}

void RecordingCanvas::fillRect(const WinRect &r)
{
    record(Op::FillRect, r);
}

void RecordingCanvas::frameRect(const WinRect &r)
{
    record(Op::FrameRect, r);
}

void RecordingCanvas::ellipse(const WinRect &r)
{
    record(Op::Ellipse, r);
}

void RecordingCanvas::polygon(const std::vector<QPoint> &points)
{
    record(Op::Polygon, WinRect(), points);
}

void RecordingCanvas::polyline(const std::vector<QPoint> &points)
{
    record(Op::Polyline, WinRect(), points);
}

void RecordingCanvas::draw(int x, int y, const QImage &image)
{
    record(Op::Draw, WinRect(x, y, x + image.width(), y + image.height()));
}

void RecordingCanvas::drawEmbedded(const WinRect &r, const QString &tag, const EmbeddedRoutine &)
{
    record(Op::Embedded, r, {}, tag);
}

void RecordingCanvas::pie(const WinRect &r, QPoint start, QPoint end)
{
    record(Op::Pie, r, {start, end});
}

void RecordingCanvas::clipToEllipse(const WinRect &r)
{
    record(Op::ClipToEllipse, r);
}

void RecordingCanvas::removeClip()
{
    record(Op::RemoveClip, WinRect());
}

void RecordingCanvas::drawLine(QPoint from, QPoint to)
{
    record(Op::LineTo, WinRect(), {from, to});
}
