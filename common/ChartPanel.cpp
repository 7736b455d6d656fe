/*
 * Shows point and line series on two value axes that start at zero, with ticks kept to short round
 * steps. Point series draw their shapes as images made by PointMarker, and markers_ keeps each
 * series' style for later use. fitAxes sets the full range from the data, and the mouse handlers
 * zoom, reset and pan against it. copyToClipboard builds a twin chart in a temporary scene and
 * draws the point shapes there as vectors through VectorMarkers, so the copy shows the current
 * zoom. Every point series must be added through addPointSeries or setMarkerStyle, because the
 * twin looks up each one's style.
 */
#include "ChartPanel.h"

#include "ClipboardService.h"
#include "Hints.h"
#include "PointMarker.h"
#include "WinCanvas.h"

#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <cmath>

const char *const ChartPanel::MouseHint =
    "Drag left mouse button down and right to zoom in. Drag up and left to zoom out. Drag right button to pan.";

namespace {

// Passed to PainterCanvas as both the horizontal and vertical resolution, for on-screen markers
// and for the twin's markers alike.
constexpr int ScreenPpi = 96;

QFont AxisFont()
{
    QFont font(QStringLiteral("arial"));
    font.setPixelSize(13);
    return font;
}

QFont TitleFont()
{
    QFont font = AxisFont();
    font.setBold(true);
    return font;
}

// The chart's look, shared by the on-screen chart and its twin.
void StyleChart(QChart &chart, const QColor &background)
{
    chart.legend()->hide();
    chart.setBackgroundBrush(background);
    chart.setBackgroundRoundness(0);
    chart.setPlotAreaBackgroundBrush(Qt::white);
    chart.setPlotAreaBackgroundVisible(true);
    chart.setTitleFont(TitleFont());
    chart.setTitleBrush(Qt::black);
    chart.setDropShadowEnabled(false);
}

// Ticks at 1, 2 or 5 times a power of ten from 0, about five to a range, so
// the labels stay short whatever the data's maximum.
double TickStep(double span)
{
    // A span of zero, a negative span or a non-finite one falls back to a step of 1.
    if (!std::isfinite(span) || span <= 0)
        return 1;
    const double raw = span / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double ratio = raw / magnitude;
    // Example: a span of 0.8 gives raw 0.16, magnitude 0.1 and ratio 1.6, so the factor is 2 and
    // the step is 0.2; a span of 37 gives ratio 7.4 and a step of 10.
    const double factor = ratio < 1.5 ? 1 : ratio < 3 ? 2 : ratio < 7 ? 5 : 10;
    return factor * magnitude;
}

void StyleAxis(QValueAxis &axis)
{
    // Dynamic ticks anchored at 0 fall on multiples of the interval counted from zero. The
    // connection recomputes that interval on every range change, including zoom and pan, and it is
    // tied to the axis, so it ends when the axis does.
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0);
    QObject::connect(&axis, &QValueAxis::rangeChanged, &axis,
                     [target = &axis](double min, double max) { target->setTickInterval(TickStep(max - min)); });
    axis.setLineVisible(false);
    axis.setLabelsFont(AxisFont());
    axis.setTitleFont(AxisFont());
    axis.setLabelsBrush(Qt::black);
    axis.setTitleBrush(Qt::black);
    axis.setLabelFormat(QStringLiteral("%g"));
}

// Draws the point shapes of the twin's point series as vectors over its plot
// area, each at the position the chart maps its point to.
class VectorMarkers : public QGraphicsItem {
public:
    // Pairs a scatter series of the twin with the style of the on-screen series it copies.
    struct Set {
        const QScatterSeries *series;
        ChartPanel::MarkerStyle marker;
    };

    VectorMarkers(QChart *chart, std::vector<Set> sets) : QGraphicsItem(chart), chart_(chart), sets_(std::move(sets))
    {
        // A high z value makes the markers paint over the chart's series items.
        setZValue(1000);
    }

    QRectF boundingRect() const override { return chart_->plotArea(); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->save();
        // The clip keeps shapes of points near the edge from spilling onto the axes.
        painter->setClipRect(chart_->plotArea());
        PainterCanvas canvas(*painter, ScreenPpi, ScreenPpi);
        for (const Set &set : sets_) {
            for (const QPointF &p : set.series->points()) {
                if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                    continue;
                // mapToPosition takes a non-const series, hence the cast; the series is only read.
                const QPointF at = chart_->mapToPosition(p, const_cast<QScatterSeries *>(set.series));
                PointMarker(canvas, set.marker.style, int(std::lround(at.x())), int(std::lround(at.y())),
                            set.marker.size, set.marker.color);
            }
        }
        painter->restore();
    }

private:
    QChart *chart_;
    std::vector<Set> sets_;
};

} // namespace

// The shape is centred in an image of side 2 × size + 1; for example, size 3 gives a 7 × 7 image
// centred on pixel (3, 3).
QImage MarkerImage(const ChartPanel::MarkerStyle &marker)
{
    const int side = 2 * marker.size + 1;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PainterCanvas canvas(painter, ScreenPpi, ScreenPpi);
    PointMarker(canvas, marker.style, marker.size, marker.size, marker.size, marker.color);
    return image;
}

ChartPanel::ChartPanel(QWidget *parent) : QChartView(parent)
{
    auto *owned = new QChart;
    StyleChart(*owned, Qt::white);
    setChart(owned);
    setRenderHint(QPainter::Antialiasing, false);
    // Qt's rubber band is off because the mouse handlers below do their own zooming.
    setRubberBand(QChartView::NoRubberBand);
    axisX_ = newAxis();
    axisY_ = newAxis();
    chart()->addAxis(axisX_, Qt::AlignBottom);
    chart()->addAxis(axisY_, Qt::AlignLeft);
    // The range is 0 to 1 until fitAxes sees data.
    axisX_->setRange(0, 1);
    axisY_->setRange(0, 1);
    applyHint(this, QString::fromLatin1(MouseHint));
}

ChartPanel::~ChartPanel() = default;

QValueAxis *ChartPanel::newAxis() const
{
    auto *axis = new QValueAxis;
    StyleAxis(*axis);
    return axis;
}

void ChartPanel::attach(QXYSeries *series)
{
    // The series goes onto the chart before the axes are attached to it, because both axes were
    // added to the chart first.
    chart()->addSeries(series);
    series->attachAxis(axisX_);
    series->attachAxis(axisY_);
}

QScatterSeries *ChartPanel::addPointSeries(const MarkerStyle &marker)
{
    auto *series = new QScatterSeries;
    attach(series);
    setMarkerStyle(series, marker);
    return series;
}

void ChartPanel::setMarkerStyle(QScatterSeries *series, const MarkerStyle &marker)
{
    // The style is recorded so that markerStyle and renderTwin can read it back.
    markers_[series] = marker;
    // Qt's own shapes lack the down triangle and both crosses, so every style
    // is an image of our drawing, sized so the shape reaches marker.size pixels
    // each side of its point.
    series->setLightMarker(MarkerImage(marker));
    series->setMarkerSize(2 * marker.size + 1);
}

ChartPanel::MarkerStyle ChartPanel::markerStyle(QScatterSeries *series) const
{
    const auto found = markers_.find(series);
    // A series with no recorded style yields a default MarkerStyle.
    return found == markers_.end() ? MarkerStyle() : found->second;
}

QLineSeries *ChartPanel::addLineSeries(const QPen &pen)
{
    auto *series = new QLineSeries;
    series->setPen(pen);
    attach(series);
    return series;
}

void ChartPanel::setAxisTitles(const QString &x, const QString &y)
{
    axisX_->setTitleText(x);
    axisY_->setTitleText(y);
}

QString ChartPanel::titleFirstLine() const
{
    return chart()->title().section(QLatin1Char('\n'), 0, 0);
}

void ChartPanel::setTitleFirstLine(const QString &text)
{
    // Splitting an empty title still gives one element, so lines[0] always exists; only the first
    // line changes. For example, "Flow\nsite 3" set to "Width" becomes "Width\nsite 3".
    QStringList lines = chart()->title().split(QLatin1Char('\n'));
    lines[0] = text;
    chart()->setTitle(lines.join(QLatin1Char('\n')));
}

void ChartPanel::setBackgroundColor(const QColor &color)
{
    chart()->setBackgroundBrush(color);
}

QColor ChartPanel::backgroundColor() const
{
    return chart()->backgroundBrush().color();
}

void ChartPanel::fitAxes()
{
    // Both maxima start at 0, so the axes always begin at zero and negative values never widen
    // them.
    double maxX = 0;
    double maxY = 0;
    for (const QAbstractSeries *abstract : chart()->series()) {
        const auto *series = qobject_cast<const QXYSeries *>(abstract);
        if (!series)
            continue;
        for (const QPointF &p : series->points()) {
            // A damaged file can hold a value that is not finite; it must not
            // take the axes with it.
            if (std::isfinite(p.x()))
                maxX = std::max(maxX, p.x());
            if (std::isfinite(p.y()))
                maxY = std::max(maxY, p.y());
        }
    }
    // With no positive data, the range becomes 0 to 1. The values kept here are the ones that the
    // up-left drag restores.
    fullX_ = maxX > 0 ? maxX : 1;
    fullY_ = maxY > 0 ? maxY : 1;
    axisX_->setRange(0, fullX_);
    axisY_->setRange(0, fullY_);
}

void ChartPanel::renderTwin(QPainter &painter, const QRectF &target, const QColor &background) const
{
    // The twin becomes the scene's item and is destroyed with the stack-held scene when this
    // method returns.
    QGraphicsScene scene;
    auto *twin = new QChart;
    scene.addItem(twin);
    StyleChart(*twin, background);
    twin->setTitle(chart()->title());
    twin->setMargins(chart()->margins());

    auto *twinX = newAxis();
    auto *twinY = newAxis();
    for (auto [from, to] : {std::pair{axisX_, twinX}, std::pair{axisY_, twinY}}) {
        to->setTitleText(from->titleText());
        // The current, possibly zoomed, ranges are copied, so the copy shows what is on screen.
        to->setRange(from->min(), from->max());
    }
    twin->addAxis(twinX, Qt::AlignBottom);
    twin->addAxis(twinY, Qt::AlignLeft);

    std::vector<VectorMarkers::Set> markerSets;
    for (const QAbstractSeries *abstract : chart()->series()) {
        QXYSeries *copy = nullptr;
        if (const auto *points = qobject_cast<const QScatterSeries *>(abstract)) {
            auto *scatter = new QScatterSeries;
            // Placed for the mapping, drawn by VectorMarkers.
            scatter->setColor(Qt::transparent);
            scatter->setBorderColor(Qt::transparent);
            scatter->setMarkerSize(1);
            scatter->append(points->points());
            // at() throws std::out_of_range for a point series whose style was never recorded.
            markerSets.push_back({scatter, markers_.at(points)});
            copy = scatter;
        } else if (const auto *line = qobject_cast<const QLineSeries *>(abstract)) {
            auto *lineCopy = new QLineSeries;
            lineCopy->setPen(line->pen());
            lineCopy->append(line->points());
            copy = lineCopy;
        }
        // Series that are neither scatter nor line series are left out of the copy.
        if (!copy)
            continue;
        twin->addSeries(copy);
        copy->attachAxis(twinX);
        copy->attachAxis(twinY);
    }
    // The item is parented to the twin and goes away with it.
    new VectorMarkers(twin, std::move(markerSets));

    twin->setGeometry(QRectF(QPointF(0, 0), target.size()));
    // The layout is activated so that the plot area, and with it every mapped marker position, is
    // settled before the scene renders.
    twin->layout()->activate();
    scene.setSceneRect(twin->geometry());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The scene rect has the target's size, so the render is drawn at a scale of 1.
    scene.render(&painter, target, scene.sceneRect(), Qt::IgnoreAspectRatio);
    painter.restore();
}

void ChartPanel::copyToClipboard() const
{
    const QSize onScreen = size();
    ClipboardService::setVector(onScreen, [this, onScreen](QPainter &painter) {
        // The copy is made at the chart's on-screen size on a white background, whatever the
        // on-screen background is.
        renderTwin(painter, QRectF(QPointF(0, 0), onScreen), Qt::white);
    });
}

void ChartPanel::mousePressEvent(QMouseEvent *event)
{
    // Only the left and right buttons start a drag; all others keep the base behaviour.
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        QChartView::mousePressEvent(event);
        return;
    }
    dragButton_ = event->button();
    dragStart_ = event->position().toPoint();
    lastPan_ = dragStart_;
    if (dragButton_ == Qt::LeftButton) {
        if (!rubberBand_)
            rubberBand_ = new QRubberBand(QRubberBand::Rectangle, this);
        // The band starts empty at the press point and grows in mouseMoveEvent.
        rubberBand_->setGeometry(QRect(dragStart_, QSize()));
        rubberBand_->show();
    }
    event->accept();
}

void ChartPanel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (dragButton_ == Qt::LeftButton) {
        rubberBand_->setGeometry(QRect(dragStart_, at).normalized());
    } else if (dragButton_ == Qt::RightButton) {
        const QPoint step = at - lastPan_;
        // The horizontal step is negated and the vertical step is not, because screen y grows
        // downward; the content follows the pointer in both directions.
        chart()->scroll(-step.x(), step.y());
        lastPan_ = at;
    } else {
        QChartView::mouseMoveEvent(event);
        return;
    }
    event->accept();
}

void ChartPanel::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing a button other than the one dragging goes to the base class and leaves the drag
    // running.
    if (event->button() != dragButton_) {
        QChartView::mouseReleaseEvent(event);
        return;
    }
    const QPoint end = event->position().toPoint();
    if (dragButton_ == Qt::LeftButton) {
        rubberBand_->hide();
        // Only a drag strictly down and right zooms, into the dragged rectangle clipped to the
        // plot area; a drag wholly outside the plot area clips to empty and is ignored. For
        // example, press at (100, 80) and release at (300, 200) to zoom.
        if (end.x() > dragStart_.x() && end.y() > dragStart_.y()) {
            const QRectF area = chart()->plotArea();
            const QRectF dragged = QRectF(mapToScene(dragStart_), mapToScene(end)).normalized();
            const QRectF zoom = dragged.intersected(area);
            if (!zoom.isEmpty())
                chart()->zoomIn(zoom);
        } else if (end.x() < dragStart_.x() && end.y() < dragStart_.y()) {
            axisX_->setRange(0, fullX_);
            axisY_->setRange(0, fullY_);
        }
    }
    // Clearing the button makes later moves fall through to the base class.
    dragButton_ = Qt::NoButton;
    event->accept();
}
