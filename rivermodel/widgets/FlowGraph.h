#pragma once
// The flow programs' graph of one site quantity against another, with the
// optional best-fit curve and its correlation, and the statistics grid that
// ranks both quantities with Spearman's coefficient. The main window places
// ChartArea (the chart with the correlation under it) and StatGrid on its
// pages, puts the two actions into its menus and toolbar, and answers the
// FlowGraphHost questions.
#include "common/skins/SkinColors.h"
#include "platform/widgets/DataGrid.h"
#include "rivermodel/CalcOptions.h"
#include "rivermodel/FlowGraphData.h"
#include "rivermodel/GraphOptions.h"

#include <QColor>
#include <QObject>

class ChartPanel;
class QAction;
class QFont;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QToolBar;

// What differs between the two flow programs.
class FlowGraphHost {
public:
    virtual ~FlowGraphHost() = default;
    virtual const SiteList &graphSites() const = 0;
    // Eddyworks: the river's options; Gaugeline: the window's own record.
    virtual const TCalcOptions &graphCalcOptions() const = 0;
    // The window's record, which the graph options dialog replaces on "Apply".
    virtual TGraphOptions &windowGraphOptions() = 0;
    // After "Apply": redraw, mark the study changed and whatever else the
    // program does then.
    virtual void graphOptionsApplied() = 0;
};

class FlowGraph : public QObject {
    Q_OBJECT
public:
    // The widgets are created as children of owner, hidden until placed.
    FlowGraph(FlowGraphHost &host, QWidget *owner);
    ~FlowGraph() override;

    QWidget *ChartArea;
    ChartPanel *Chart;
    DataGrid *StatGrid;
    QLabel *CorrLabel;           // in ChartArea, under the chart
    QAction *GraphOptionsAction; // "Graph options"
    QAction *CopyGraphAction;    // "Copy graph"

    // The graph page's toolbar: "Graph options" and "Copy graph".
    void AddToToolbar(QToolBar *toolbar);

    // Fills the graph, then the statistics. A fit that cannot be computed is
    // reported, leaves no curve and no correlation, and the statistics still
    // follow the sites.
    void DrawGraph(const TGraphOptions &Options);
    void DrawGraph(); // with the window's graph options
    // Fits and draws the curve; raises EMathError when the fit fails.
    void DrawBestFit(int32_t Terms);
    void ShowStatistics();
    // Header texts and column widths, measured with font; columns 1 and 2 share
    // what referenceWidth leaves, and later what the grid's own width leaves
    // whenever it is resized.
    void SetupStatGrid(int referenceWidth, const QFont &font);
    // The skin's heading colour for the grid and background for the chart.
    void SetColors(const TSkinColors &colors);

    void Graphtype1Click();
    void acCopyGraphExecute();

    QScatterSeries *Series1; // the sites' points
    QLineSeries *Series2;    // the best-fit curve

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FitStatColumns(int referenceWidth);
    // What the statistics grid shows in a cell below its heading row.
    QString StatCellText(int col, int row) const;

    FlowGraphHost &host_;
    TGraphPoints points_;
    TFlowStatistics stats_; // what the statistics grid shows
    QColor headingColor_;
};

// The statistics grid's owner drawing: fixed cells in the heading colour with a
// raised edge and centred text (row 0 word-wrapped from the top), the last row
// pale yellow, other cells on the window colour.
void StatGridDrawCell(QPainter &painter, const QRect &rect, const DataGrid::CellInfo &cell, int lastRow,
                      const QColor &headingColor);
