#include "common/charts/ChartPanel.h"

#include "common/charts/PointMarker.h"
#include "common/controls/Hints.h"
#include "platform/ClipboardService.h"
#include "platform/WinCanvas.h"

#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScopedValueRollback>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

const char *const ChartPanel::MouseHint =
    "Drag left mouse button down and right to zoom in. Drag up and left to zoom out. Drag right button to pan.";

namespace {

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
    chart.setLocale(QLocale());
    chart.setLocalizeNumbers(true);
}

// The next coarser step of the 1, 2, 5 series.
double CoarserStep(double step)
{
    const double magnitude = std::pow(10.0, std::floor(std::log10(step)));
    const double ratio = step / magnitude;
    return (ratio < 1.5 ? 2 : ratio < 3.5 ? 5 : 10) * magnitude;
}

// Ticks at 1, 2 or 5 times a power of ten from 0, about five to a range, so
// the labels stay short whatever the data's maximum; fewer where the axis has
// room for only mostLabels (never fewer than its two ends).
double TickStep(double span, double mostLabels = std::numeric_limits<double>::infinity())
{
    if (!std::isfinite(span) || span <= 0)
        return 1;
    const double raw = span / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double ratio = raw / magnitude;
    const double factor = ratio < 1.5 ? 1 : ratio < 3 ? 2 : ratio < 7 ? 5 : 10;
    double step = factor * magnitude;
    while (std::floor(span / step) + 1 > std::max(mostLabels, 2.0))
        step = CoarserStep(step);
    return step;
}

// Qt's chart gives each label of a vertical axis an equal part of the axis's
// height, less a padding above and below, and shortens a label that does not
// fit to an ellipsis: a label needs its text's height and both paddings.
constexpr double LabelPadding = 4;

double MostVerticalLabels(const QRectF &plot)
{
    // A chart not yet laid out has no height to go by.
    if (plot.height() <= 0)
        return std::numeric_limits<double>::infinity();
    return std::floor(plot.height() / (QFontMetricsF(AxisFont()).height() + 2 * LabelPadding));
}

// Whole-number labels, one a unit while they fit; beyond that, a whole step
// of the usual kind.
constexpr double MostWholeNumberLabels = 50;

double WholeNumberStep(double span)
{
    return span <= MostWholeNumberLabels ? 1 : std::ceil(TickStep(span));
}

// Room past the largest value, as a share of it, so that a point shape near
// the axis end is drawn whole rather than cut by the plot area's edge.
constexpr double EndClearance = 0.03;

// Where an axis from 0 ends: at the first tick beyond the largest value and
// its clearance, with the ticks the axis will lay out for that end (the step
// follows the end, so a few rounds settle on an end that is a tick of its own
// step).
double AxisEnd(double largest, const std::function<double(double span)> &stepOf)
{
    const double reach = largest * (1 + EndClearance);
    if (!std::isfinite(reach))
        return largest;
    double end = largest;
    for (int round = 0; round < 4; ++round) {
        const double step = stepOf(end);
        const double next = (std::floor(reach / step) + 1) * step;
        if (next == end)
            break;
        end = next;
    }
    return end;
}

// The margin beyond each end of an axis spanning span, in its units, so that
// a shape reaching reach pixels from a point at an end lies within the plot
// area's pixels along the axis; at most a third of a tick step, so that no
// tick beyond the ends is laid out.
double EndMargin(double span, double step, double pixels, double reach)
{
    if (!std::isfinite(span) || span <= 0 || pixels <= 2 * reach)
        return 0;
    return std::min(reach * span / (pixels - 2 * reach), step / 3);
}

// The axis lays its ticks out at once with the step it has at that moment:
// the coarser of the old and the new step goes first, so that no moment
// lays out more than a few ticks, whatever the old and the new range.
void SetAxisRange(QValueAxis &axis, double min, double max, double step)
{
    axis.setTickInterval(std::max(axis.tickInterval(), step));
    axis.setRange(min, max);
    axis.setTickInterval(step);
}

// Up to 15 digits in the locale's notation: whole numbers to 10^15 stay in
// plain digits with its grouping, and a tick's rounding error is not shown.
const QString AxisLabelFormat = QStringLiteral("%.15g");

void StyleAxis(QValueAxis &axis)
{
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0);
    QObject::connect(&axis, &QValueAxis::rangeChanged, &axis,
                     [target = &axis](double min, double max) { target->setTickInterval(TickStep(max - min)); });
    axis.setLineVisible(false);
    axis.setLabelsFont(AxisFont());
    axis.setTitleFont(AxisFont());
    axis.setLabelsBrush(Qt::black);
    axis.setTitleBrush(Qt::black);
    axis.setLabelFormat(AxisLabelFormat);
}

// Stacking among the chart's own items: the grid lies at 2, the axes at 3 and
// the series at 4.
constexpr qreal UnderSeriesZ = 3.5;
constexpr qreal MarkersZ = 1000;
constexpr qreal OverChartZ = 1001;

ChartPanel::Geometry GeometryOf(const QChart &chart)
{
    ChartPanel::Geometry geometry;
    geometry.plotArea = chart.plotArea();
    geometry.bounds = chart.rect();
    const QList<QAbstractAxis *> horizontal = chart.axes(Qt::Horizontal);
    const QList<QAbstractAxis *> vertical = chart.axes(Qt::Vertical);
    if (const auto *x = horizontal.isEmpty() ? nullptr : qobject_cast<const QValueAxis *>(horizontal.first())) {
        geometry.minX = x->min();
        geometry.maxX = x->max();
    }
    if (const auto *y = vertical.isEmpty() ? nullptr : qobject_cast<const QValueAxis *>(vertical.first())) {
        geometry.minY = y->min();
        geometry.maxY = y->max();
    }
    return geometry;
}

// The point shapes of every marked series, over the plot area: pictures on
// screen, vectors in the twin. Points that are not finite or lie far outside
// the plot area are not drawn.
class MarkerLayer : public QGraphicsItem {
public:
    MarkerLayer(QChart *chart, const std::vector<ChartPanel::MarkedSeries> &sets, bool asVectors)
        : QGraphicsItem(chart), chart_(chart), sets_(sets), asVectors_(asVectors)
    {
        setZValue(MarkersZ);
    }

    QRectF boundingRect() const override { return chart_->rect(); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const ChartPanel::Geometry geometry = GeometryOf(*chart_);
        painter->save();
        painter->setClipRect(geometry.plotArea);
        PainterCanvas canvas(*painter, ScreenPpi, ScreenPpi);
        for (const ChartPanel::MarkedSeries &set : sets_) {
            if (!set.series->isVisible())
                continue;
            const int size = set.marker.size;
            const QRectF reach = geometry.plotArea.adjusted(-size - 1, -size - 1, size + 1, size + 1);
            for (const QPointF &p : set.series->points()) {
                if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                    continue;
                const QPointF at = geometry.map(p);
                if (!reach.contains(at))
                    continue;
                const int x = int(std::lround(at.x()));
                const int y = int(std::lround(at.y()));
                if (asVectors_)
                    PointMarker(canvas, set.marker.style, x, y, size, set.marker.color);
                else
                    painter->drawImage(x - size, y - size, set.image);
            }
        }
        painter->restore();
    }

private:
    QChart *chart_;
    const std::vector<ChartPanel::MarkedSeries> &sets_;
    bool asVectors_;
};

// A drawing of the chart's owner, made again at every paint from the chart's
// current geometry.
class PaintLayer : public QGraphicsItem {
public:
    PaintLayer(QChart *chart, qreal z, ChartPanel::LayerPaint paint)
        : QGraphicsItem(chart), chart_(chart), paint_(std::move(paint))
    {
        setZValue(z);
    }

    QRectF boundingRect() const override { return chart_->rect(); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        paint_(*painter, GeometryOf(*chart_));
        painter->restore();
    }

private:
    QChart *chart_;
    ChartPanel::LayerPaint paint_;
};

} // namespace

QPointF ChartPanel::Geometry::map(QPointF value) const
{
    const double spanX = maxX - minX;
    const double spanY = maxY - minY;
    const double x = spanX != 0 ? (value.x() - minX) / spanX : 0;
    const double y = spanY != 0 ? (value.y() - minY) / spanY : 0;
    return {plotArea.left() + x * plotArea.width(), plotArea.bottom() - y * plotArea.height()};
}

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
    setRubberBand(QChartView::NoRubberBand);
    axisX_ = newAxis();
    axisY_ = newAxis();
    chart()->addAxis(axisX_, Qt::AlignBottom);
    chart()->addAxis(axisY_, Qt::AlignLeft);
    axisX_->setRange(0, 1);
    axisY_->setRange(0, 1);
    applyHint(this, QString::fromLatin1(MouseHint));

    addLayer(Layer::UnderSeries, [this](QPainter &painter, const Geometry &geometry) { paintBars(painter, geometry); });
    addLayer(Layer::OverChart,
             [this](QPainter &painter, const Geometry &geometry) { paintWholeNumberLabels(painter, geometry); });
    new MarkerLayer(chart(), marked_, false);
    // The margins follow the plot area once the chart has laid itself out:
    // placing an axis in the middle of a zoom or a layout would fight it.
    connect(chart(), &QChart::plotAreaChanged, this, [this] {
        refreshLayers();
        if (std::exchange(placePending_, true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                placePending_ = false;
                placeAxes();
            },
            Qt::QueuedConnection);
    });
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        // After the axis's own tick step, so that the ends' step and
        // whole-number labels keep theirs.
        connect(axisOf(orientation), &QValueAxis::rangeChanged, this, [this, orientation](double min, double max) {
            AxisEnds &ends = endsOf(orientation);
            // The chart hands the range it was given back to the axis later:
            // only another range is a zoom or a pan.
            if (!placing_ && !ends.isPlaced(min, max))
                ends = {min, max, false};
            axisOf(orientation)->setTickInterval(tickStep(orientation, ends.max - ends.min, chart()->plotArea()));
            refreshLayers();
        });
    }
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
    chart()->addSeries(series);
    series->attachAxis(axisX_);
    series->attachAxis(axisY_);
}

// Qt's scatter series makes a graphics item for every point, and draws
// markers at points that are not finite; its shapes also lack the down
// triangle and both crosses. So the series only holds the points, and the
// marker layer draws every shape of our drawing.
QScatterSeries *ChartPanel::addPointSeries(const MarkerStyle &marker)
{
    auto *series = new QScatterSeries(this);
    pointSeries_.push_back(series);
    watchPoints(series);
    setMarkerStyle(series, marker);
    return series;
}

QLineSeries *ChartPanel::addLinePointSeries(const QPen &pen, const MarkerStyle &marker)
{
    QLineSeries *series = addLineSeries(pen);
    watchPoints(series);
    setMarkerStyle(series, marker);
    return series;
}

void ChartPanel::watchPoints(QXYSeries *series)
{
    connect(series, &QXYSeries::pointsReplaced, this, &ChartPanel::refreshLayers);
    connect(series, &QXYSeries::pointsRemoved, this, &ChartPanel::refreshLayers);
    connect(series, &QXYSeries::pointAdded, this, &ChartPanel::refreshLayers);
    connect(series, &QXYSeries::pointRemoved, this, &ChartPanel::refreshLayers);
    connect(series, &QXYSeries::pointReplaced, this, &ChartPanel::refreshLayers);
    connect(series, &QXYSeries::visibleChanged, this, &ChartPanel::refreshLayers);
}

ChartPanel::MarkedSeries *ChartPanel::findMarked(const QXYSeries *series)
{
    const auto found = std::find_if(marked_.begin(), marked_.end(),
                                    [series](const MarkedSeries &set) { return set.series == series; });
    return found == marked_.end() ? nullptr : &*found;
}

// The shape reaches marker.size pixels each side of its point.
void ChartPanel::setMarkerStyle(QXYSeries *series, const MarkerStyle &marker)
{
    MarkedSeries *set = findMarked(series);
    if (!set)
        set = &marked_.emplace_back(MarkedSeries{series, marker, QImage()});
    set->marker = marker;
    set->image = MarkerImage(marker);
    placeAxes(); // the margins make room for the largest shape
    refreshLayers();
}

ChartPanel::MarkerStyle ChartPanel::markerStyle(QXYSeries *series) const
{
    const auto found = std::find_if(marked_.begin(), marked_.end(),
                                    [series](const MarkedSeries &set) { return set.series == series; });
    return found == marked_.end() ? MarkerStyle() : found->marker;
}

QPointF ChartPanel::scenePosition(QPointF value) const
{
    return chart()->mapToScene(GeometryOf(*chart()).map(value));
}

QLineSeries *ChartPanel::addLineSeries(const QPen &pen)
{
    auto *series = new QLineSeries;
    series->setPen(pen);
    attach(series);
    return series;
}

void ChartPanel::setBars(const Bars &bars)
{
    bars_ = bars;
    refreshLayers();
}

void ChartPanel::paintBars(QPainter &painter, const Geometry &geometry) const
{
    if (!bars_.visible)
        return;
    painter.setClipRect(geometry.plotArea);
    PainterCanvas canvas(painter, ScreenPpi, ScreenPpi);
    canvas.Pen = WinPen{Qt::black, 1, WinPenStyle::Solid};
    canvas.Brush = WinBrush{bars_.color, WinBrushStyle::Solid};
    const double half = bars_.widthPercent / 200.0;
    for (const QPointF &p : bars_.points) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            continue;
        const QPointF topLeft = geometry.map({p.x() - half, p.y()});
        const QPointF bottomRight = geometry.map({p.x() + half, 0});
        canvas.rectangle(WinRect(int(std::lround(topLeft.x())), int(std::lround(topLeft.y())),
                                 int(std::lround(bottomRight.x())), int(std::lround(bottomRight.y()))));
    }
}

void ChartPanel::addLayer(Layer layer, LayerPaint paint)
{
    layers_.emplace_back(layer, paint);
    addLayerItem(chart(), layer, paint);
}

void ChartPanel::addLayerItem(QChart *target, Layer layer, const LayerPaint &paint) const
{
    new PaintLayer(target, layer == Layer::UnderSeries ? UnderSeriesZ : OverChartZ, paint);
}

void ChartPanel::refreshLayers()
{
    chart()->update();
}

void ChartPanel::setWholeNumberLabels(LabelHook hook)
{
    labelHook_ = std::move(hook);
    // The axis keeps laying out labels, so the room for them stays; they are
    // blanks, so that neither the screen nor a PDF's text holds their digits
    // under the hook's texts drawn in their place.
    axisX_->setLabelFormat(labelHook_ ? QStringLiteral(" ") : AxisLabelFormat);
    const AxisEnds &ends = endsX_;
    axisX_->setTickInterval(tickStep(Qt::Horizontal, ends.max - ends.min, chart()->plotArea()));
    placeAxis(Qt::Horizontal); // the margin stays within the new step
    refreshLayers();
}

void ChartPanel::paintWholeNumberLabels(QPainter &painter, const Geometry &geometry) const
{
    if (!labelHook_)
        return;
    painter.setFont(AxisFont());
    painter.setPen(Qt::black);
    const QFontMetrics metrics(painter.font());
    constexpr int belowPlot = 6;                                  // the tick mark and the gap under it
    const double step = WholeNumberStep(endsX_.max - endsX_.min); // the axis's own, margins aside
    for (double k = std::ceil(geometry.minX / step) * step; k <= geometry.maxX; k += step) {
        // + 0.0: a margin below 0 makes the first tick -0, labelled as 0.
        const QString text = labelHook_(QString::number(k + 0.0, 'g', 15));
        if (text.isEmpty())
            continue;
        const double x = geometry.map({k, 0}).x();
        const int width = metrics.horizontalAdvance(text);
        painter.drawText(
            QPointF(std::round(x - width / 2.0), geometry.plotArea.bottom() + belowPlot + metrics.ascent()), text);
    }
}

void ChartPanel::setMouseNavigation(bool enabled)
{
    navigation_ = enabled;
    applyHint(this, enabled ? QString::fromLatin1(MouseHint) : QString());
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
    QStringList lines = chart()->title().split(QLatin1Char('\n'));
    lines[0] = text;
    chart()->setTitle(lines.join(QLatin1Char('\n')));
}

void ChartPanel::setBackgroundColor(const QColor &color)
{
    // The view too: it shows round the chart while the two differ in size.
    chart()->setBackgroundBrush(color);
    setBackgroundBrush(color);
}

QColor ChartPanel::backgroundColor() const
{
    return chart()->backgroundBrush().color();
}

void ChartPanel::fitAxes()
{
    double maxX = 0;
    double maxY = 0;
    std::vector<const QXYSeries *> all(pointSeries_.begin(), pointSeries_.end());
    for (const QAbstractSeries *abstract : chart()->series())
        if (const auto *series = qobject_cast<const QXYSeries *>(abstract))
            all.push_back(series);
    for (const QXYSeries *series : all) {
        for (const QPointF &p : series->points()) {
            // A damaged file can hold a value that is not finite; it must not
            // take the axes with it.
            if (std::isfinite(p.x()))
                maxX = std::max(maxX, p.x());
            if (std::isfinite(p.y()))
                maxY = std::max(maxY, p.y());
        }
    }
    largestX_ = maxX;
    largestY_ = maxY;
    showFullRange();
}

double ChartPanel::fullEnd(Qt::Orientation orientation) const
{
    const double largest = orientation == Qt::Horizontal ? largestX_ : largestY_;
    if (largest <= 0)
        return 1;
    const QRectF plot = chart()->plotArea();
    return AxisEnd(largest, [this, orientation, plot](double span) { return tickStep(orientation, span, plot); });
}

void ChartPanel::showFullRange()
{
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        setAxisEnds(orientation, 0, fullEnd(orientation));
        endsOf(orientation).full = true;
    }
}

void ChartPanel::setAxisEnds(Qt::Orientation orientation, double min, double max)
{
    endsOf(orientation) = {min, max, true};
    placeAxis(orientation);
}

std::pair<double, double> ChartPanel::axisEnds(Qt::Orientation orientation) const
{
    const AxisEnds &ends = endsOf(orientation);
    return {ends.min, ends.max};
}

ChartPanel::AxisEnds &ChartPanel::endsOf(Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? endsX_ : endsY_;
}

const ChartPanel::AxisEnds &ChartPanel::endsOf(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? endsX_ : endsY_;
}

QValueAxis *ChartPanel::axisOf(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? axisX_ : axisY_;
}

double ChartPanel::tickStep(Qt::Orientation orientation, double span, const QRectF &plot) const
{
    if (orientation == Qt::Horizontal)
        return labelHook_ ? WholeNumberStep(span) : TickStep(span);
    return TickStep(span, MostVerticalLabels(plot));
}

double ChartPanel::endMargin(Qt::Orientation orientation, const QRectF &plot) const
{
    const AxisEnds &ends = endsOf(orientation);
    if (!ends.margins)
        return 0;
    // A shape reaches its size each side of its pixel, which lies within
    // half a pixel of its point; and one pixel more for the plot's edge.
    int reach = 2;
    for (const MarkedSeries &set : marked_)
        reach = std::max(reach, set.marker.size + 2);
    const double span = ends.max - ends.min;
    return EndMargin(span, tickStep(orientation, span, plot),
                     orientation == Qt::Horizontal ? plot.width() : plot.height(), reach);
}

void ChartPanel::placeAxis(Qt::Orientation orientation)
{
    const AxisEnds ends = endsOf(orientation);
    const double margin = endMargin(orientation, chart()->plotArea());
    QValueAxis &axis = *axisOf(orientation);
    if (axis.min() == ends.min - margin && axis.max() == ends.max + margin)
        return;
    endsOf(orientation).placed = {ends.min - margin, ends.max + margin};
    const QScopedValueRollback<bool> placing(placing_, true);
    SetAxisRange(axis, ends.min - margin, ends.max + margin,
                 tickStep(orientation, ends.max - ends.min, chart()->plotArea()));
}

void ChartPanel::placeAxes()
{
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        AxisEnds &ends = endsOf(orientation);
        // A full range ends at a tick of the step the plot's new size allows.
        if (ends.full)
            ends.max = fullEnd(orientation);
        if (ends.margins)
            placeAxis(orientation);
    }
}

void ChartPanel::renderTwin(QPainter &painter, const QRectF &target, const QColor &background) const
{
    QGraphicsScene scene;
    auto *twin = new QChart;
    scene.addItem(twin);
    StyleChart(*twin, background);
    twin->setLocale(chart()->locale());
    twin->setTitle(chart()->title());
    twin->setMargins(chart()->margins());

    auto *twinX = newAxis();
    auto *twinY = newAxis();
    for (auto [from, to] : {std::pair{axisX_, twinX}, std::pair{axisY_, twinY}}) {
        to->setTitleText(from->titleText());
        SetAxisRange(*to, from->min(), from->max(), from->tickInterval());
        to->setLabelsBrush(from->labelsBrush());
        to->setLabelFormat(from->labelFormat());
    }
    twin->addAxis(twinX, Qt::AlignBottom);
    twin->addAxis(twinY, Qt::AlignLeft);

    for (const QAbstractSeries *abstract : chart()->series()) {
        const auto *line = qobject_cast<const QLineSeries *>(abstract);
        if (!line || !line->isVisible())
            continue;
        auto *copy = new QLineSeries;
        copy->setPen(line->pen());
        copy->append(line->points());
        twin->addSeries(copy);
        copy->attachAxis(twinX);
        copy->attachAxis(twinY);
    }
    // The shapes are drawn from the series themselves, at the twin's geometry.
    new MarkerLayer(twin, marked_, true);
    for (const auto &[layer, paint] : layers_)
        addLayerItem(twin, layer, paint);

    twin->setGeometry(QRectF(QPointF(0, 0), target.size()));
    twin->layout()->activate();
    // The margins follow the twin's own plot area, so a shape at an end is
    // drawn whole at any size.
    for (auto [orientation, to] : {std::pair{Qt::Horizontal, twinX}, std::pair{Qt::Vertical, twinY}}) {
        const AxisEnds &ends = endsOf(orientation);
        if (!ends.margins)
            continue;
        const double margin = endMargin(orientation, twin->plotArea());
        SetAxisRange(*to, ends.min - margin, ends.max + margin,
                     tickStep(orientation, ends.max - ends.min, twin->plotArea()));
    }
    twin->layout()->activate();
    scene.setSceneRect(twin->geometry());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    scene.render(&painter, target, scene.sceneRect(), Qt::IgnoreAspectRatio);
    painter.restore();
}

void ChartPanel::copyToClipboard() const
{
    const QSize onScreen = size();
    ClipboardService::setVector(onScreen, [this, onScreen](QPainter &painter) {
        renderTwin(painter, QRectF(QPointF(0, 0), onScreen), Qt::white);
    });
}

void ChartPanel::mousePressEvent(QMouseEvent *event)
{
    if (!navigation_) {
        QChartView::mousePressEvent(event);
        return;
    }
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
        rubberBand_->setGeometry(QRect(dragStart_, QSize()));
        rubberBand_->show();
    }
    event->accept();
}

void ChartPanel::mouseMoveEvent(QMouseEvent *event)
{
    if (!navigation_) {
        QChartView::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    if (dragButton_ == Qt::LeftButton) {
        rubberBand_->setGeometry(QRect(dragStart_, at).normalized());
    } else if (dragButton_ == Qt::RightButton) {
        const QPoint step = at - lastPan_;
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
    if (!navigation_) {
        QChartView::mouseReleaseEvent(event);
        return;
    }
    if (event->button() != dragButton_) {
        QChartView::mouseReleaseEvent(event);
        return;
    }
    const QPoint end = event->position().toPoint();
    if (dragButton_ == Qt::LeftButton) {
        rubberBand_->hide();
        if (end.x() > dragStart_.x() && end.y() > dragStart_.y()) {
            const QRectF area = chart()->plotArea();
            const QRectF dragged = QRectF(mapToScene(dragStart_), mapToScene(end)).normalized();
            const QRectF zoom = dragged.intersected(area);
            if (!zoom.isEmpty())
                chart()->zoomIn(zoom);
        } else if (end.x() < dragStart_.x() && end.y() < dragStart_.y()) {
            showFullRange();
        }
    }
    dragButton_ = Qt::NoButton;
    event->accept();
}
