#pragma once
// The programs' chart: a QChartView with the look of the graphs (white plot
// area on the skin's background, no legend, bold black title, hidden axis
// lines, "arial" 13-pixel axis texts in plain digits with the locale's
// grouping, both axes from 0 to the tick beyond the largest value plotted),
// mouse zoom and pan, and a vector twin for copies and printouts.
//
// An axis shows the ends it was given as its outermost ticks and draws a small
// margin beyond each, so a point shape at an end is drawn whole; the margin
// follows the plot area's size, on screen and in the twin, and stays within a
// fraction of a tick step, so no tick is labelled beyond the ends. A short
// vertical axis takes a coarser step rather than cut its labels short, and
// a fitted range then ends at a tick of that step.
//
// Point series draw their shapes with PointMarker: on screen as an image of
// the shape, in the twin as vectors, so a copy or a printed page stays sharp.
// Any stored value may be huge, tiny or not finite: points that are not
// finite are left out of the drawing and the axes, and the axes choose their
// tick step from the new range before taking it, so drawing costs the same
// for any values.
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QtCharts/QChartView>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QXYSeries;
class QRubberBand;

class ChartPanel : public QChartView {
    Q_OBJECT
public:
    explicit ChartPanel(QWidget *parent = nullptr);
    ~ChartPanel() override;

    struct MarkerStyle {
        int style = 0; // a TPointStyle
        int size = 3;  // pixels the shape reaches on each side of its point
        QColor color;
    };

    QScatterSeries *addPointSeries(const MarkerStyle &marker);
    // A line through its points with each point's shape drawn over it.
    QLineSeries *addLinePointSeries(const QPen &pen, const MarkerStyle &marker);
    void setMarkerStyle(QXYSeries *series, const MarkerStyle &marker);
    MarkerStyle markerStyle(QXYSeries *series) const;
    QLineSeries *addLineSeries(const QPen &pen);

    // Bars centred on their x values, widthPercent of one x unit wide, filled
    // with color and outlined by a black one-pixel pen, under the series.
    struct Bars {
        QList<QPointF> points;
        QColor color = Qt::white;
        int widthPercent = 100;
        bool visible = false;
    };
    void setBars(const Bars &bars);
    const Bars &bars() const { return bars_; }

    // Where a drawing of the owner's goes: on the plot area under the series,
    // or over the whole chart.
    struct Geometry {
        QRectF plotArea;
        QRectF bounds; // the whole chart
        double minX = 0;
        double maxX = 1;
        double minY = 0;
        double maxY = 1;
        QPointF map(QPointF value) const;
    };
    using LayerPaint = std::function<void(QPainter &painter, const Geometry &geometry)>;
    enum class Layer { UnderSeries, OverChart };
    // Drawn on screen and again in the twin, at each one's own geometry.
    void addLayer(Layer layer, LayerPaint paint);
    void refreshLayers();

    // One bottom-axis label per whole number of the range, each the text hook
    // makes of the number's own text. An empty hook gives the axis its labels back.
    using LabelHook = std::function<QString(const QString &label)>;
    void setWholeNumberLabels(LabelHook hook);

    // The drag zoom and pan, on at start.
    void setMouseNavigation(bool enabled);

    QValueAxis *axisX() const { return axisX_; }
    QValueAxis *axisY() const { return axisY_; }
    void setAxisTitles(const QString &x, const QString &y);

    // The title's first line, the one the graph options edit.
    QString titleFirstLine() const;
    void setTitleFirstLine(const QString &text);

    // The chart's background; the plot area stays white.
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const;

    // Both axes from 0 to the first tick beyond the largest finite value of
    // every series (with room for the point shapes), or to 1 where nothing is
    // above 0. Also what a zoom-out returns to.
    void fitAxes();
    // The axis's ends, drawn with a margin beyond each for a whole point shape.
    void setAxisEnds(Qt::Orientation orientation, double min, double max);
    // The ends last set, or the range of the zoom or pan that followed them.
    std::pair<double, double> axisEnds(Qt::Orientation orientation) const;

    // An off-screen twin with the same series, styles, title and current axis
    // ranges, drawn into target on the given background.
    void renderTwin(QPainter &painter, const QRectF &target, const QColor &background) const;
    // The twin on white at the chart's on-screen size, as SVG and PNG.
    void copyToClipboard() const;

    static const char *const MouseHint;

    // Where a value lies in the chart's scene, by the current axis ranges.
    QPointF scenePosition(QPointF value) const;

    // A series whose points carry shapes, with the shape's picture for the screen.
    struct MarkedSeries {
        const QXYSeries *series;
        MarkerStyle marker;
        QImage image;
    };

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QValueAxis *newAxis() const;
    void attach(QXYSeries *series);
    void paintBars(QPainter &painter, const Geometry &geometry) const;
    void paintWholeNumberLabels(QPainter &painter, const Geometry &geometry) const;
    void addLayerItem(QChart *chart, Layer layer, const LayerPaint &paint) const;
    void showFullRange(); // both axes from 0 to what fitAxes found

    // Where an axis ends, and whether it is drawn with margins beyond them
    // (not in a zoom or a pan, which show what they chose).
    struct AxisEnds {
        double min = 0;
        double max = 1;
        bool margins = true;
        bool full = false;                      // from 0 to the tick beyond the largest value: follows the plot's size
        std::pair<double, double> placed{0, 1}; // the range with its margins
        bool isPlaced(double low, double high) const
        {
            const double tolerance = 1e-9 * (placed.second - placed.first);
            return std::abs(low - placed.first) <= tolerance && std::abs(high - placed.second) <= tolerance;
        }
    };
    AxisEnds &endsOf(Qt::Orientation orientation);
    const AxisEnds &endsOf(Qt::Orientation orientation) const;
    QValueAxis *axisOf(Qt::Orientation orientation) const;
    // The step of an axis spanning span, on a plot area of plot's size: a
    // vertical axis labels no more ticks than its height has room for.
    double tickStep(Qt::Orientation orientation, double span, const QRectF &plot) const;
    // Where the full range of the axis ends, at the plot area's current size.
    double fullEnd(Qt::Orientation orientation) const;
    // The margin beyond each end of the axis for a plot area of plot's size.
    double endMargin(Qt::Orientation orientation, const QRectF &plot) const;
    // The axis's range from its ends and the plot area's current size.
    void placeAxis(Qt::Orientation orientation);
    void placeAxes();

    QValueAxis *axisX_;
    QValueAxis *axisY_;
    void watchPoints(QXYSeries *series);
    MarkedSeries *findMarked(const QXYSeries *series);

    // The shapes of every point series and of the lines that show their
    // points, drawn by one item of the chart's rather than an item a point.
    std::vector<MarkedSeries> marked_;
    // Point series: their points are held here and drawn by the shapes'
    // item; the chart only knows the lines.
    std::vector<QXYSeries *> pointSeries_;
    Bars bars_;
    std::vector<std::pair<Layer, LayerPaint>> layers_;
    LabelHook labelHook_;
    bool navigation_ = true;
    QRubberBand *rubberBand_ = nullptr;
    Qt::MouseButton dragButton_ = Qt::NoButton;
    QPoint dragStart_;
    QPoint lastPan_;
    double largestX_ = 0; // the largest finite values of the last fit
    double largestY_ = 0;
    AxisEnds endsX_;
    AxisEnds endsY_;
    bool placing_ = false;      // the range being set is the ends with their margins
    bool placePending_ = false; // the plot area changed: the margins follow
};

// The light-marker image of a point shape: (2 size + 1) pixels square with the
// shape at its centre pixel.
QImage MarkerImage(const ChartPanel::MarkerStyle &marker);
