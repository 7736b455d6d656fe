#pragma once
// The programs' chart: a QChartView with the look of the graphs (white plot
// area on the skin's background, no legend, bold black title, hidden axis
// lines, "arial" 13-pixel axis texts, both axes from 0 to the largest value
// plotted), mouse zoom and pan, and a vector twin for copies and printouts.
//
// Point series draw their shapes with PointMarker: on screen as a light-marker
// image, in the twin as vectors, so a copy or a printed page stays sharp.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QtCharts/QChartView>

#include <map>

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
        int style = 0;   // a TPointStyle
        int size = 3;    // pixels the shape reaches on each side of its point
        QColor color;
    };

    QScatterSeries *addPointSeries(const MarkerStyle &marker);
    void setMarkerStyle(QScatterSeries *series, const MarkerStyle &marker);
    MarkerStyle markerStyle(QScatterSeries *series) const;
    QLineSeries *addLineSeries(const QPen &pen);

    QValueAxis *axisX() const { return axisX_; }
    QValueAxis *axisY() const { return axisY_; }
    void setAxisTitles(const QString &x, const QString &y);

    // The title's first line, the one the graph options edit.
    QString titleFirstLine() const;
    void setTitleFirstLine(const QString &text);

    // The chart's background; the plot area stays white.
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const;

    // Both axes from 0 to the largest finite value of every series, or to 1
    // where nothing is above 0. Also what a zoom-out returns to.
    void fitAxes();

    // An off-screen twin with the same series, styles, title and current axis
    // ranges, drawn into target on the given background.
    void renderTwin(QPainter &painter, const QRectF &target, const QColor &background) const;
    // The twin on white at the chart's on-screen size, as SVG and PNG.
    void copyToClipboard() const;

    static const char *const MouseHint;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QValueAxis *newAxis() const;
    void attach(QXYSeries *series);

    QValueAxis *axisX_;
    QValueAxis *axisY_;
    std::map<const QScatterSeries *, MarkerStyle> markers_;
    QRubberBand *rubberBand_ = nullptr;
    Qt::MouseButton dragButton_ = Qt::NoButton;
    QPoint dragStart_;
    QPoint lastPan_;
    double fullX_ = 1;
    double fullY_ = 1;
};

// The light-marker image of a point shape: (2 size + 1) pixels square with the
// shape at its centre pixel.
QImage MarkerImage(const ChartPanel::MarkerStyle &marker);
