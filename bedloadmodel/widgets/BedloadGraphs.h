#pragma once
// The bedload programs' graphs: the site chart (distribution bars, cumulative
// curve or Zingg diagram), the summary chart of one pebble mean against the
// distance downstream, and the summary grid. One component for both programs;
// where they differ, its BedloadPolicy says how. The window lays the widgets
// out and hands in its sites; every series takes its look from the window's
// SeriesStyles and follows it.
#include "bedloadmodel/BedloadChartData.h"
#include "common/charts/ChartPanel.h"

#include <QObject>

#include <functional>
#include <vector>

class DataGrid;
class QAction;
class QActionGroup;
class QLineSeries;
class QRadioButton;
class QScatterSeries;
class TQbBaseSite;
struct TSkinColors;

class QToolButton;

class BedloadGraphs : public QObject {
    Q_OBJECT
public:
    // What the graphs ask of their window.
    struct Host {
        std::function<std::vector<const TQbBaseSite *>()> sites; // in list order
        std::function<const TQbBaseSite *()> selectedSite;       // nullptr for none
        std::function<PanPhis()> pan;                            // Siftwell's residue (pan)
    };

    BedloadGraphs(const BedloadPolicy &policy, SeriesStyles &styles, Host host, QWidget *parent);

    // Site chart.
    ChartPanel *Chart;
    QLineSeries *Series1;    // cumulative line
    QLineSeries *Series3;    // class line b/a = 2/3
    QLineSeries *Series4;    // class line c/b = 2/3
    QScatterSeries *Series5; // Zingg points
    // Gravelon: "Bar chart" and "Cumulative graph"; Siftwell: "Distribution
    // graph", "Cumulative frequency graph" and "Zingg diagram". One group, the
    // first down at start.
    QList<QAction *> ModeToggles;
    int ChartMode = ChartDistribution; // Siftwell's mode

    // Summary.
    ChartPanel *SumChart;
    QLineSeries *Series6;
    DataGrid *SumGrid;
    QRadioButton *SizeBtn;
    QRadioButton *KSIBtn;
    QRadioButton *FIBtn;
    // The three buttons in a row of their own under the page's toolbar, so
    // that no toolbar width can hide the choice.
    QWidget *SummaryChoiceRow(QWidget *page);

    // The two class lines at 2/3, given their points once at start.
    void DrawZinggClassLines();
    void SetupChartMode(int mode);
    void FillSiteChart(const TQbBaseSite *site, int mode);
    void PtBtnClick(QAction *toggle);
    void PhiBtnClick(QAction *toggle);
    QString ChartGetAxisLabel(const QString &label) const;
    void Series5BeforeDrawValues(QPainter &painter, const ChartPanel::Geometry &geometry) const;

    void SetSummaryAxisTitle();
    void FillSummary();
    void FillSummaryGraph(); // the radio buttons
    void ClearSummaryGrid();
    void SumChartAfterDraw(QPainter &painter, const ChartPanel::Geometry &geometry) const;

    void Copygraph1Click();
    void Copysummarygraph1Click();
    void Copysummarydata1Click();
    // The Summary page's Copy button: a menu of the two copies above.
    void AttachSummaryCopyMenu(QToolButton *copyButton);

    bool CumulativeGraphShown() const;
    GraphToggles Toggles() const;
    SummaryMean ChosenMean() const;
    void SetSkinColors(const TSkinColors &colors);

private:
    void CreateSiteChart();
    void CreateModeToggles();
    void CreateSummary();
    void ApplyStyle(SeriesRole role);
    void FillSummaryPoints(const Summary &summary);

    const BedloadPolicy &policy_;
    SeriesStyles &styles_;
    Host host_;
    QActionGroup *toggleGroup_ = nullptr;
    QAction *downToggle_ = nullptr;
    std::vector<ChartPoint> barPoints_;
};
