/*
 * Builds a flow program's graph page: a chart of one site quantity against another, a correlation
 * label under it, and a grid of rank statistics. All of them start as hidden children of the
 * owner. DrawGraph asks the host for sites and options, plots the points, and optionally fits a
 * curve and writes its correlation. It then refits the axes and refills the statistics grid. The
 * grid paints through a hook that reads the stored heading colour and treats the last row as the
 * Spearman row. Each resize of the grid refits its columns through the event filter.
 */
#include "rivermodel/widgets/FlowGraph.h"

#include "common/charts/ChartPanel.h"
#include "common/controls/Hints.h"
#include "common/controls/ToolbarIcons.h"
#include "platform/NumberFormat.h"
#include "platform/Prompter.h"
#include "platform/WinColor.h"
#include "rivermodel/CurveFit.h"
#include "rivermodel/GeogConst.h"
#include "rivermodel/SiteList.h"
#include "rivermodel/widgets/GraphProps.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <qdrawutil.h>

#include <algorithm>

namespace {

constexpr int StatColumns = 5;
constexpr int StatRowHeight = 20;
const QColor SpearmanRowColor(255, 255, 224);
const QColor CurveColor(0, 128, 0);

// Copies each graph point's X and Y into a Qt point list, in the same order, ready for a series'
// replace.
QList<QPointF> ToQPoints(const TGraphPoints &points)
{
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const TGraphPoint &p : points)
        list.append(QPointF(p.X, p.Y));
    return list;
}

// Takes the marker's style, size and colour from the options, converting the colour from a Windows
// colour value to a QColor.
ChartPanel::MarkerStyle MarkerOf(const TGraphOptions &options)
{
    return {options.PointStyle, options.PointSize, WinColorToQColor(uint32_t(options.PointColor))};
}

} // namespace

FlowGraph::FlowGraph(FlowGraphHost &host, QWidget *owner)
    : QObject(owner), host_(host), headingColor_(SkinColorToQColor(GetSkinColors(0).HeadingColor))
{
    // Series1 starts with the window options' marker, and each DrawGraph sets it again from
    // whichever options it draws with.
    Chart = new ChartPanel(owner);
    Chart->hide();
    Series1 = Chart->addPointSeries(MarkerOf(host_.windowGraphOptions()));
    Series2 = Chart->addLineSeries(QPen(CurveColor, 1));

    StatGrid = new DataGrid(owner);
    StatGrid->hide();
    // The grid starts with two rows, heading and coefficient. ShowStatistics resizes it to the
    // site count plus two.
    StatGrid->setGridSize(StatColumns, 2);
    StatGrid->setFixedCells(1, 1);
    StatGrid->setDefaultRowHeight(StatRowHeight);
    // The hook reads rowCount at every paint, so the pale last row follows the grid as
    // ShowStatistics resizes it. It reads headingColor_ through this, so SetColors takes effect on
    // the next repaint.
    StatGrid->setDrawCellHook([this](QPainter &painter, const QRect &rect, const DataGrid::CellInfo &cell) {
        StatGridDrawCell(painter, rect, cell, StatGrid->rowCount() - 1, headingColor_);
    });
    // Resize events of the grid reach eventFilter, which refits the column widths to the grid's
    // own width.
    StatGrid->installEventFilter(this);

    // The correlation reads under the chart, where no toolbar's width can
    // hide it.
    ChartArea = new QWidget(owner);
    ChartArea->hide();
    auto *area = new QVBoxLayout(ChartArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    area->addWidget(Chart, 1);
    CorrLabel = new QLabel(ChartArea);
    CorrLabel->setContentsMargins(6, 2, 6, 2);
    CorrLabel->hide();
    area->addWidget(CorrLabel);

    GraphOptionsAction = new QAction(ToolbarIcon24(42), QStringLiteral("Graph options"), this);
    connect(GraphOptionsAction, &QAction::triggered, this, [this] { Graphtype1Click(); });
    CopyGraphAction = new QAction(ToolbarIcon24(4), QStringLiteral("Copy graph"), this);
    applyHint(CopyGraphAction, QStringLiteral("Copy Graph"));
    connect(CopyGraphAction, &QAction::triggered, this, [this] { acCopyGraphExecute(); });
}

FlowGraph::~FlowGraph() = default;

void FlowGraph::AddToToolbar(QToolBar *toolbar)
{
    toolbar->addAction(GraphOptionsAction);
    toolbar->addAction(CopyGraphAction);
}

void FlowGraph::DrawGraph()
{
    DrawGraph(host_.windowGraphOptions());
}

void FlowGraph::DrawGraph(const TGraphOptions &Options)
{
    Chart->setAxisTitles(ParameterCaption(Options.XQuantity), ParameterCaption(Options.YQuantity));
    Chart->setMarkerStyle(Series1, MarkerOf(Options));
    // points_ is kept so that DrawBestFit fits exactly the points the scatter series shows.
    points_ = PlotPoints(host_.graphSites(), Options, host_.graphCalcOptions());
    Series1->replace(ToQPoints(points_));

    // The old curve is cleared before any fit, so no earlier curve remains when ShowLines is off
    // or there are too few points.
    Series2->clear();
    CorrLabel->setVisible(Options.ShowLines != 0);
    // No curve, no correlation: a text from earlier sites would pass for current.
    CorrLabel->clear();
    if (Options.ShowLines) {
        // A failed fit clears whatever DrawBestFit set before it threw and reports the message.
        // Drawing still goes on to the axes and the statistics.
        try {
            DrawBestFit(Options.Terms);
        } catch (const EMathError &error) {
            Series2->clear();
            CorrLabel->clear();
            CurrentPrompter().error(QString::fromUtf8(error.what()));
        }
    }
    // The axes are fitted only after both series are filled, so the range covers both the points
    // and the curve.
    Chart->fitAxes();
    ShowStatistics();
}

void FlowGraph::DrawBestFit(int32_t Terms)
{
    // With fewer than two points no curve is fitted, and the label stays as empty as DrawGraph
    // left it.
    if (points_.size() < 2)
        return;
    float correlation = 0;
    // BestFitCurve returns the curve's points and writes the correlation through its reference
    // argument.
    const TGraphPoints curve = BestFitCurve(points_, Terms, correlation);
    CorrLabel->setText(QStringLiteral("Best fit line correlation %1").arg(FormatNumber("%f", correlation)));
    Series2->replace(ToQPoints(curve));
}

void FlowGraph::ShowStatistics()
{
    // Uses the host's window graph options, whatever options DrawGraph drew with.
    stats_ = ComputeFlowStatistics(host_.graphSites(), host_.windowGraphOptions(), host_.graphCalcOptions());
    const int n = static_cast<int>(stats_.Rows.size());
    // Updates stay off while the grid is resized and captioned, so it repaints once.
    StatGrid->setUpdatesEnabled(false);
    // There is one row per site, plus the heading row and the Spearman row. For example, 3 sites
    // give 5 rows: rows 1 to 3 for the sites and row 4 for the coefficient.
    StatGrid->setGridSize(StatColumns, n + 2);
    StatGrid->setCell(1, 0, stats_.XCaption);
    StatGrid->setCell(2, 0, stats_.YCaption);
    // The site rows and the coefficient's row are formatted as they are shown.
    StatGrid->setCellSource([this](int col, int row) { return StatCellText(col, row); });
    StatGrid->setUpdatesEnabled(true);
}

QString FlowGraph::StatCellText(int col, int row) const
{
    const int n = static_cast<int>(stats_.Rows.size());
    // Rows 1 to n show the sites in order; for example, row 1 shows stats_.Rows[0].
    if (row >= 1 && row <= n)
        return StatRowCells(stats_.Rows[std::size_t(row - 1)]).value(col);
    // The row after the sites carries the coefficient's caption in column 1 and its value in
    // column 2. Every other cell, row 0 included, gets an empty string from here.
    if (row == n + 1 && col == 1)
        return QStringLiteral("Spearman's rank");
    if (row == n + 1 && col == 2)
        return StatValueText(stats_.Rho);
    return {};
}

void FlowGraph::SetupStatGrid(int referenceWidth, const QFont &font)
{
    StatGrid->setFont(font);
    const QFontMetrics metrics(font);
    // The heading row is three text lines tall, so word-wrapped captions fit in it.
    StatGrid->setRowHeight(0, 3 * metrics.height());
    StatGrid->setCell(0, 0, QStringLiteral("Site"));
    StatGrid->setCell(3, 0, QStringLiteral("Rank 1"));
    StatGrid->setCell(4, 0, QStringLiteral("Rank 2"));
    FitStatColumns(referenceWidth);
}

void FlowGraph::FitStatColumns(int referenceWidth)
{
    const QFontMetrics metrics(StatGrid->font());
    // Each width measures the caption plus one "m", which leaves a character's room beside the
    // text.
    const int site = metrics.horizontalAdvance(QStringLiteral("Sitem"));
    const int rank1 = metrics.horizontalAdvance(QStringLiteral("Rank 1m"));
    const int rank2 = metrics.horizontalAdvance(QStringLiteral("Rank 2m"));
    // The first quantity column holds the coefficient's caption, the second
    // only its value: on a narrow page the second gives way, so that the
    // rank columns stay whole.
    const int least = metrics.horizontalAdvance(QStringLiteral("mSpearman's rankm"));
    const int leastValue = metrics.horizontalAdvance(QStringLiteral("m-0.00m"));
    // spare is what the two quantity columns may share once the fixed columns and 40 pixels are
    // taken. For example, referenceWidth 500 with site 40, rank1 60 and rank2 60 gives spare 300,
    // so first is max(least, 150).
    const int spare = referenceWidth - site - rank1 - rank2 - 40;
    const int first = std::max(least, spare / 2);
    StatGrid->setColumnWidth(0, site);
    StatGrid->setColumnWidth(1, first);
    // If least exceeds half of spare, the second column gets the rest, but never less than
    // leastValue; otherwise both columns get spare / 2. For example, spare 200 and least 130 give
    // 130 and max(leastValue, 70).
    StatGrid->setColumnWidth(2, first > spare / 2 ? std::max(leastValue, spare - first) : first);
    StatGrid->setColumnWidth(3, rank1);
    StatGrid->setColumnWidth(4, rank2);
}

bool FlowGraph::eventFilter(QObject *watched, QEvent *event)
{
    // The page's width is known only once it is laid out, and it changes
    // with the window: the quantity columns follow the grid's own width.
    if (watched == StatGrid && event->type() == QEvent::Resize)
        FitStatColumns(StatGrid->width());
    return QObject::eventFilter(watched, event);
}

void FlowGraph::SetColors(const TSkinColors &colors)
{
    // Stored for the draw hook; the viewport update repaints the grid in the new colour at once.
    headingColor_ = SkinColorToQColor(colors.HeadingColor);
    Chart->setBackgroundColor(SkinColorToQColor(colors.BackgroundColor));
    StatGrid->viewport()->update();
}

void FlowGraph::Graphtype1Click()
{
    auto dialog = rivermodel::TGPropFrm::Create(host_.windowGraphOptions(), Chart->window());
    dialog->setWindowTitle(QStringLiteral("Graph properties"));
    dialog->TitleEdit->setText(Chart->titleFirstLine());
    // Cancelling leaves both the title and the options as they were.
    if (dialog->exec() != QDialog::Accepted)
        return;
    Chart->setTitleFirstLine(dialog->TitleEdit->text());
    // The title is set first, then the window's options are replaced in place, and only then is
    // the host told.
    host_.windowGraphOptions() = dialog->Options();
    host_.graphOptionsApplied();
}

void FlowGraph::acCopyGraphExecute()
{
    Chart->copyToClipboard();
}

void StatGridDrawCell(QPainter &painter, const QRect &rect, const DataGrid::CellInfo &cell, int lastRow,
                      const QColor &headingColor)
{
    painter.setPen(Qt::black);
    if (cell.fixed) {
        painter.fillRect(rect, headingColor);
        const QPalette palette;
        qDrawShadePanel(&painter, rect, palette, false, 1);
        // The text is inset two pixels from each side, so it clears the one-pixel panel edge.
        const QRect textRect = rect.adjusted(2, 0, -2, 0);
        const int flags = cell.row == 0 ? Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap
                                        : Qt::AlignCenter | Qt::TextSingleLine;
        painter.drawText(textRect, flags, cell.text);
        return;
    }
    // lastRow comes from the hook as rowCount - 1, so only the coefficient's row is pale yellow.
    painter.fillRect(rect, cell.row == lastRow ? SpearmanRowColor : QPalette().color(QPalette::Base));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, cell.text);
}
