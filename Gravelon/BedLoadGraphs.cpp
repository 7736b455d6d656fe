// The Graphs and Summary pages of the Gravelon window: the site chart with its
// toolbar, the summary chart above the summary grid, and the commands that
// restyle and copy them.
#include "BedLoad.h"

#include "BedloadGraphs.h"
#include "DataGrid.h"
#include "Hints.h"
#include "QbGraphProps.h"
#include "SkinSplitter.h"
#include "ToolbarIcons.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int SummaryChartHeight = 144;

QVBoxLayout *PageLayout(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QToolBar *PageToolbar(QWidget *page)
{
    auto *toolbar = new QToolBar(page);
    toolbar->setIconSize(QSize(24, 24));
    return toolbar;
}

} // namespace

// The pages themselves are made with the window; what they hold is built when
// first needed (the pages shown, a graph copied or printed): most lessons at
// the pebble or the sieve never open them, and their charts are the costliest
// part of the window to build.
void TGravelonFrm::createGraphPages()
{
    GraphTab = new QWidget(RightPC);
    PageLayout(GraphTab);
    SummaryTab = new QWidget(RightPC);
    PageLayout(SummaryTab);
    connect(CopySiteGraph, &QAction::triggered, this, [this] { graphs().Copygraph1Click(); });
    connect(CopySummaryData, &QAction::triggered, this, [this] { graphs().Copysummarydata1Click(); });
    connect(CopySummaryGraph, &QAction::triggered, this, [this] { graphs().Copysummarygraph1Click(); });
    for (QAction *item : {CopySiteGraph, CopySummaryData, CopySummaryGraph})
        item->setEnabled(true);
}

BedloadGraphs &TGravelonFrm::graphs()
{
    if (!Graphs)
        buildGraphPages();
    return *Graphs;
}

void TGravelonFrm::buildGraphPages()
{
    BedloadGraphs::Host host;
    host.sites = [this] { return graphSites(); };
    host.selectedSite = [this] { return selectedSite(); };
    Graphs = new BedloadGraphs(BedloadPolicy::Gravelon(), Study.Styles, host, RightPC);

    auto *graphLayout = static_cast<QVBoxLayout *>(GraphTab->layout());
    GraphTBar = PageToolbar(GraphTab);
    FormatGraphBtn = ToolbarButton(QStringLiteral("Format graph"), 42, GraphTBar);
    CopyGraphBtn = ToolbarButton(QStringLiteral("Copy graph"), 4, GraphTBar);
    applyHint(FormatGraphBtn, QStringLiteral("Format graph"));
    applyHint(CopyGraphBtn, QStringLiteral("Copy graph"));
    GraphTBar->addWidget(FormatGraphBtn);
    GraphTBar->addWidget(CopyGraphBtn);
    GraphTBar->addSeparator();
    GraphTBar->addActions(Graphs->ModeToggles);
    connect(FormatGraphBtn, &QToolButton::clicked, this, &TGravelonFrm::FormatGraphClick);
    connect(CopyGraphBtn, &QToolButton::clicked, Graphs, &BedloadGraphs::Copygraph1Click);
    graphLayout->addWidget(GraphTBar);
    Graphs->Chart->setParent(GraphTab);
    graphLayout->addWidget(Graphs->Chart, 1);

    auto *summaryLayout = static_cast<QVBoxLayout *>(SummaryTab->layout());
    SummaryTBar = PageToolbar(SummaryTab);
    FormatSummaryBtn = ToolbarButton(QStringLiteral("Format summary graph"), 42, SummaryTBar);
    CopySummaryBtn = ToolbarButton(QStringLiteral("Copy"), 4, SummaryTBar);
    applyHint(FormatSummaryBtn, QStringLiteral("Format summary graph"));
    applyHint(CopySummaryBtn, QStringLiteral("Copy summary graph or data"));
    Graphs->attachSummaryCopyMenu(CopySummaryBtn);
    SummaryTBar->addWidget(FormatSummaryBtn);
    SummaryTBar->addWidget(CopySummaryBtn);
    SummaryTBar->addSeparator();
    for (QRadioButton *button : {Graphs->SizeBtn, Graphs->KSIBtn, Graphs->FIBtn})
        SummaryTBar->addWidget(button);
    connect(FormatSummaryBtn, &QToolButton::clicked, this, &TGravelonFrm::FormatSummaryGraphClick);
    summaryLayout->addWidget(SummaryTBar);
    SummarySplitter = new SkinSplitter(Qt::Vertical, SummaryTab);
    SummarySplitter->setChildrenCollapsible(false);
    SummarySplitter->addWidget(Graphs->SumChart);
    SummarySplitter->addWidget(Graphs->SumGrid);
    SummarySplitter->setSizes({SummaryChartHeight, 1000});
    SummarySplitter->setStretchFactor(1, 1);
    summaryLayout->addWidget(SummarySplitter, 1);

    // Brought up to what the window would have shown in them.
    Graphs->setSkinColors(ColorSet);
    Graphs->DrawZinggClassLines();
    Graphs->FillSiteChart(selectedSite(), siteChartMode_);
    Graphs->FillSummary();
}

void TGravelonFrm::FormatGraphClick()
{
    if (bedloadmodel::FormatGraph(Study.Styles, FormatGraphKind(BedloadProgram::Gravelon, graphs().toggles()), this))
        SetModified();
}

void TGravelonFrm::FormatSummaryGraphClick()
{
    if (bedloadmodel::FormatSummaryGraph(Study.Styles, this))
        SetModified();
}

int TGravelonFrm::chartModeFor(float km) const
{
    if (km <= PebbleLimitKm)
        return ChartZingg;
    return cumulativeGraphShown() ? ChartCumulative : ChartDistribution;
}

// Until the pages are built, the bar chart is the one chosen and what they
// would show is left for their building.
bool TGravelonFrm::cumulativeGraphShown() const
{
    return Graphs && Graphs->cumulativeGraphShown();
}

void TGravelonFrm::DrawZinggClassLines()
{
    if (Graphs)
        Graphs->DrawZinggClassLines();
}

void TGravelonFrm::FillSiteChart(int mode)
{
    siteChartMode_ = mode;
    if (Graphs)
        Graphs->FillSiteChart(selectedSite(), mode);
}

void TGravelonFrm::FillSummary()
{
    if (Graphs)
        Graphs->FillSummary();
}

void TGravelonFrm::siteListChanged()
{
    if (RightPC->currentWidget() == SummaryTab)
        FillSummary();
}

void TGravelonFrm::ApplyPanelColors(const TSkinColors &colors)
{
    if (SieveGrid && ZingGrid)
        colourSiteGrids(SieveGrid, ZingGrid, colors);
    if (Graphs)
        Graphs->setSkinColors(colors);
}
