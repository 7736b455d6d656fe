/*
 * Previews and prints a flow program's results by kind: the summary, graph and statistics, or
 * site-data pages that derived previews supply. The constructor copies the statistics grid's
 * widths, heights and texts as they stand. It also keeps a painter that renders the live chart
 * onto paper at the printer's resolution. Page counting and drawing build a fresh FlowPrintout
 * each time from the host's sites and options, so the printer metrics are read as they are at that
 * moment.
 */
#include "rivermodel/widgets/FlowResultsPreview.h"

#include "common/charts/ChartPanel.h"
#include "common/charts/PaperChart.h"
#include "platform/widgets/DataGrid.h"
#include "rivermodel/widgets/FlowGraph.h"

#include <QImage>
#include <QPainter>

// Collects all column widths first, then each grid row with its height and the text of every
// column.
StatGridSnapshot SnapshotOf(const DataGrid &grid)
{
    StatGridSnapshot snapshot;
    for (int c = 0; c < grid.columnCount(); ++c)
        snapshot.colWidths.push_back(grid.columnWidth(c));
    for (int r = 0; r < grid.gridRowCount(); ++r) {
        snapshot.rowHeights.push_back(grid.gridRowHeight(r));
        QStringList cells;
        for (int c = 0; c < grid.columnCount(); ++c)
            cells << grid.cells(c, r);
        snapshot.rows.push_back(cells);
    }
    return snapshot;
}

FlowResultsPreview::FlowResultsPreview(FlowGraphHost &host, const FlowGraph &graph, uint8_t kind, int32_t siteIndex,
                                       QWidget *parent)
    : DataPreviewFrame(PreviewProfile(), parent),
      Kind(kind),
      SiteIndex(siteIndex),
      host_(host),
      statGrid_(SnapshotOf(*graph.StatGrid))
{
    // Kinds other than 0 and 1 leave PrintoutKind as the base frame set it.
    if (Kind == SummaryKind)
        PrintoutKind = QStringLiteral("Summary of results");
    else if (Kind == GraphKind)
        PrintoutKind = QStringLiteral("Graph and statistics");
    const ChartPanel *chart = graph.Chart;
    // The lambda holds the chart's pointer, so the chart must outlive this preview. The metrics
    // are read again at each paint.
    chart_ = [this, chart](QPainter &painter, const QRectF &target) {
        const PrinterMetrics m = Metrics();
        RenderChartOnPaper(painter, *chart, target, m.PpiX, m.PpiY);
    };
}

void FlowResultsPreview::start()
{
    SetPageSource(this);
}

TCalcOptions FlowResultsPreview::calcOptions() const
{
    return host_.graphCalcOptions();
}

FlowPrintout FlowResultsPreview::printout()
{
    FlowPrintout out;
    out.Sites = &host_.graphSites();
    out.Options = calcOptions();
    out.Metrics = Metrics();
    out.Title = Title;
    out.UserName = UserName;
    out.StatGrid = statGrid_;
    out.Chart = chart_;
    return out;
}

// Page counts measure text the way the pages do: from the font alone.
int FlowResultsPreview::PageCount()
{
    // The one-pixel image only gives the painter a device; the canvas scales by the printer's PPI
    // and measures text from the font.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    const PrinterMetrics m = Metrics();
    PainterCanvas canvas(painter, m.PpiX, m.PpiY, TextMeasure::Font);
    const FlowPrintout out = printout();
    switch (Kind) {
    case SummaryKind: return SummaryPageCount(out.Sites->count(), ColumnsPerPage(canvas, out));
    case GraphKind: return GraphPageCount(canvas, out);
    default: return sitePageCount(canvas);
    }
}

int FlowResultsPreview::FirstPage()
{
    // The summary and graph kinds start on page 1; the site kinds ask the derived class.
    return Kind > GraphKind ? siteFirstPage() : 1;
}

bool FlowResultsPreview::Landscape() const
{
    return Kind == SummaryKind;
}

void FlowResultsPreview::DrawPage(WinCanvas &canvas, const WinRect &R, bool Printing, int page)
{
    switch (Kind) {
    case SummaryKind: DrawSummaryPage(canvas, printout(), R, Printing, page); break;
    case GraphKind: DrawGraphPage(canvas, printout(), R, Printing, page); break;
    default: drawSitePage(canvas, R, Printing, page); break;
    }
}
