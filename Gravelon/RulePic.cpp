/*
 * Paints the caliper's scale into a pixmap the size of the widget and copies that pixmap to the
 * screen on each paint. LayOutRuler places the strip, jaws, ticks and red line for the current
 * width and reading. setReading and each resize repaint the pixmap, and a paint that finds it the
 * wrong size repaints it first.
 */
#include "Gravelon/RulePic.h"

#include "bedloadmodel/RulerGeometry.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {

const QColor kStripColour(0xE2, 0xE2, 0xE2);

// An outlined, filled rectangle covering the rectangle's pixels exactly.
void Block(QPainter &painter, const QRect &rect)
{
    painter.setPen(Qt::black);
    painter.setBrush(kStripColour);
    // The outline takes one pixel more than the rect it is given, so a 10 x 4 rect is passed as 9
    // x 3 to cover exactly 10 x 4 pixels.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace

void DrawRuler(QPainter &painter, int width, int height, float reading, const QPalette &palette)
{
    const RulerLayout ruler = LayOutRuler(width, reading);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    painter.setFont(font);
    painter.fillRect(0, 0, width, height, palette.color(QPalette::Button));
    Block(painter, ruler.strip);
    Block(painter, ruler.fixedJaw);

    const int top = ruler.strip.top();
    const QFontMetrics metrics(font);
    painter.setPen(Qt::black);
    for (const RulerTick &tick : ruler.ticks) {
        // A tick of length n covers n pixels from the strip's top, hence the - 1.
        painter.drawLine(tick.x, top, tick.x, top + tick.length - 1);
        if (tick.number >= 0) {
            const QString text = QString::number(tick.number);
            // Each number is centred on its tick; only ticks whose number is 0 or more are
            // labelled.
            const int x = tick.x - metrics.horizontalAdvance(text) / 2;
            painter.drawText(x, top + 20 + metrics.ascent(), text);
        }
    }
    Block(painter, ruler.movingJawTop);
    Block(painter, ruler.movingJawBottom);
    painter.setPen(Qt::red);
    painter.drawLine(ruler.redLineX, 0, ruler.redLineX, height - 1);
    // The sunken one-pixel frame is drawn last, so it lies over the strip and the red line at the
    // edges.
    qDrawShadePanel(&painter, 0, 0, width, height, palette, true, 1);
    painter.restore();
}

TRulePic::TRulePic(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(50);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TRulePic::setReading(float reading)
{
    reading_ = reading;
    redraw();
    update();
}

void TRulePic::redraw()
{
    // A widget with no size yet has nothing to paint; paintEvent repaints once the size changes.
    if (width() <= 0 || height() <= 0)
        return;
    backBuffer_ = QPixmap(size());
    QPainter painter(&backBuffer_);
    DrawRuler(painter, width(), height(), reading_, palette());
}

void TRulePic::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    redraw();
}

void TRulePic::paintEvent(QPaintEvent *)
{
    if (backBuffer_.size() != size())
        redraw();
    QPainter painter(this);
    painter.drawPixmap(0, 0, backBuffer_);
}
