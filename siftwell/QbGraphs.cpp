// The Graphs and Summary pages of the Siftwell window: the selected site's
// distribution graph, cumulative frequency graph or Zingg diagram, the means
// of every site against the distance downstream, and the commands that
// restyle and copy them.
#include "siftwell/QbMain.h"

#include "bedloadmodel/QbAConst.h"
#include "bedloadmodel/widgets/BedloadGraphs.h"
#include "bedloadmodel/widgets/QbGraphProps.h"
#include "common/controls/Hints.h"
#include "common/controls/PageToolBar.h"
#include "common/controls/ToolbarIcons.h"
#include "common/skins/SkinColors.h"
#include "platform/widgets/DataGrid.h"
#include "siftwell/PageParts.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <QtCharts/QLineSeries>

// The host's callbacks read the frame's state each time they are called, so the graphs always see
// the current site list, selection and pan. This must run before CreateGraphPage and
// CreateSummaryPage, which place Graphs, Chart and SumChart.
void TQbMainFrm::CreateGraphs()
{
    BedloadGraphs::Host host;
    host.sites = [this] { return GraphSites(); };
    host.selectedSite = [this]() -> const TQbBaseSite * { return SelectedSite(); };
    host.pan = [this] { return ResiduePan(); };
    Graphs = new BedloadGraphs(BedloadPolicy::Siftwell(), Study.Styles, host, MainPC);
    Chart = Graphs->Chart;
    SumChart = Graphs->SumChart;
    SumGrid = Graphs->SumGrid;
    MeanSizeRB = Graphs->SizeBtn;
    MeanSphericityRB = Graphs->KSIBtn;
    MeanFlatnessRB = Graphs->FIBtn;

    // The Edit and Graph items were placed, greyed, before the graphs existed.
    connect(CopyGraph, &QAction::triggered, Graphs, &BedloadGraphs::Copygraph1Click);
    connect(CopySummaryGraph, &QAction::triggered, Graphs, &BedloadGraphs::Copysummarygraph1Click);
    connect(CopySummaryData, &QAction::triggered, Graphs, &BedloadGraphs::Copysummarydata1Click);
    // These three join the commands that Edit1Click enables only while a site is selected.
    siteCopyCommands_ << CopyGraph << CopySummaryGraph << CopySummaryData;
    connect(FormatGraph1, &QAction::triggered, this, &TQbMainFrm::FormatGraphClick);
    // Format graph can work now that Graphs exists.
    FormatGraph1->setEnabled(true);
}

QWidget *TQbMainFrm::CreateGraphPage()
{
    auto *graphs = new QWidget(MainPC);
    QVBoxLayout *layout = pageLayout(graphs);
    GraphToolbar = new PageToolBar(graphs);
    FormatGraphBtn = addButton(GraphToolbar, 42, QStringLiteral("Format graph"),
                               QStringLiteral("Format graph|Change the colours and styles of the graph"));
    CopyGraphBtn = addButton(GraphToolbar, 4, QStringLiteral("Copy graph"),
                             QStringLiteral("Copy graph|Copy the graph to the clipboard"));
    connect(FormatGraphBtn, &QAction::triggered, this, &TQbMainFrm::FormatGraphClick);
    // The toolbar button and the Edit menu's Copy graph run the same slot.
    connect(CopyGraphBtn, &QAction::triggered, Graphs, &BedloadGraphs::Copygraph1Click);
    GraphToolbar->addSeparator();
    GraphToolbar->addActions(Graphs->ModeToggles);
    // The toggles are taken by position: 0 is distribution, 1 cumulative and 2 Zingg, matching the
    // order of the hints below.
    DistributionBtn = Graphs->ModeToggles[0];
    CumulativeBtn = Graphs->ModeToggles[1];
    ZinggBtn = Graphs->ModeToggles[2];
    // The mode toggles show their pictures alone; their hints name them.
    const QStringList hints = {
        QStringLiteral("Distribution graph|Show how the sediment is spread over the sieve sizes"),
        QStringLiteral("Cumulative frequency graph|Show the cumulative percentage of the sediment"),
        QStringLiteral("Zingg diagram|Show the shapes of the pebbles")};
    for (int i = 0; i < hints.size(); ++i) {
        QAction *toggle = Graphs->ModeToggles[i];
        // When the toolbar made no QToolButton for the action, the cast gives null and only the
        // hint is set.
        if (auto *button = qobject_cast<QToolButton *>(GraphToolbar->widgetForAction(toggle)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        applyHint(toggle, hints[i]);
    }
    layout->addWidget(GraphToolbar);
    // The chart is moved out of MainPC, where the graphs were made, into this page.
    Chart->setParent(graphs);
    layout->addWidget(Chart, 1);
    return graphs;
}

QWidget *TQbMainFrm::CreateSummaryPage()
{
    auto *summary = new QWidget(MainPC);
    QVBoxLayout *layout = pageLayout(summary);
    auto *toolbar = new PageToolBar(summary);
    FormatSummaryBtn = addButton(
        toolbar, 42, QStringLiteral("Format summary graph"),
        QStringLiteral("Format summary graph|Change the colours and styles of the summary graph"));
    connect(FormatSummaryBtn, &QAction::triggered, this, &TQbMainFrm::FormatSummaryGraphClick);
    SummaryCopyBtn = ToolbarButton(QStringLiteral("Copy"), 4, toolbar);
    applyHint(SummaryCopyBtn, QStringLiteral("Copy|Copy the summary graph or data"));
    // The Copy button's menu of summary graph and summary data comes from Graphs.
    Graphs->AttachSummaryCopyMenu(SummaryCopyBtn);
    toolbar->addWidget(SummaryCopyBtn);
    layout->addWidget(toolbar);
    layout->addWidget(Graphs->SummaryChoiceRow(summary));
    auto *row = new QHBoxLayout;
    SumChart->setParent(summary);
    SumGrid->setParent(summary);
    row->addWidget(SumChart);
    // The grid takes the spare width, while ArrangeLayout sets the summary chart's width.
    row->addWidget(SumGrid, 1);
    layout->addLayout(row, 1);
    return summary;
}

int TQbMainFrm::ChartMode() const
{
    return Graphs->ChartMode;
}

std::vector<const TQbBaseSite *> TQbMainFrm::GraphSites() const
{
    std::vector<const TQbBaseSite *> sites;
    sites.reserve(size_t(Study.Sites.count()));
    // Pointers are gathered afresh on each call, since host.sites calls this every time the graphs
    // ask.
    for (int i = 0; i < Study.Sites.count(); ++i)
        sites.push_back(&Study.Sites.site(i));
    return sites;
}

// The pan of the selected site's sieves, or of the default set.
PanPhis TQbMainFrm::ResiduePan()
{
    // With no selected site, an empty default sieve set gives a last phi of 0.
    if (const TQbSite *site = SelectedSite())
        return {site->LastPhi(), site->PanLabelPhi()};
    return {Study.DefSieves.empty() ? 0 : Study.DefSieves.back().Phi, PanLabelPhi(Study.DefSieves)};
}

void TQbMainFrm::DrawZinggClassLines()
{
    Graphs->DrawZinggClassLines();
}

void TQbMainFrm::SetupChartMode()
{
    Graphs->SetupChartMode(Graphs->ChartMode);
}

void TQbMainFrm::FillSiteChart(TQbSite *site, int mode)
{
    Graphs->FillSiteChart(site, mode);
}

void TQbMainFrm::FillSummary()
{
    Graphs->FillSummary();
}

void TQbMainFrm::siteListChanged()
{
    // The summary is refilled only while it is on screen; MainPCActiveTabChange refills it when
    // the page is opened.
    if (MainPC->currentWidget() == SummaryTab)
        FillSummary();
}

// A new study starts with empty graphs and an empty summary.
void TQbMainFrm::ClearGraphs()
{
    // A null site empties the site chart in its current mode; Series6 and the summary grid are
    // cleared on their own.
    FillSiteChart(nullptr, ChartMode());
    Graphs->Series6->clear();
    Graphs->ClearSummaryGrid();
}

void TQbMainFrm::FormatGraphClick()
{
    // The study is marked modified only when the dialog returns true.
    if (bedloadmodel::FormatGraph(Study.Styles, FormatGraphKind(BedloadProgram::Siftwell, Graphs->Toggles()), this))
        SetModified();
}

void TQbMainFrm::FormatSummaryGraphClick()
{
    if (bedloadmodel::FormatSummaryGraph(Study.Styles, this))
        SetModified();
}
