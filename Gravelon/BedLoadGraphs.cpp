// The Graphs and Summary pages of the Gravelon window: the site chart with its
// toolbar, the summary chart above the summary grid, and the commands that
// restyle and copy them.
#include "Gravelon/BedLoad.h"

#include "bedloadmodel/widgets/BedloadGraphs.h"
#include "bedloadmodel/widgets/QbGraphProps.h"
#include "common/controls/Hints.h"
#include "common/controls/PageToolBar.h"
#include "common/controls/ToolbarIcons.h"
#include "common/skins/SkinSplitter.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/DataGrid.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The summary graph's share of the splitter, in thousandths, until the user
// moves the handle, and then what they chose, kept with the other settings:
// a little over half the page, so that on an 800x600 screen the graph's left
// axis has room for its title.
constexpr int SummaryChartShare = 560;
constexpr int SummaryHandleWidth = 7;

QVBoxLayout *PageLayout(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QToolBar *PageToolbar(QWidget *page)
{
    auto *toolbar = new PageToolBar(page);
    toolbar->setIconSize(QSize(24, 24));
    return toolbar;
}

} // namespace

// The pages themselves are made with the window; what they hold is built when
// first needed (the pages shown, a graph copied or printed): most lessons at
// the pebble or the sieve never open them, and their charts are the costliest
// part of the window to build.
void TGravelonFrm::CreateGraphPages()
{
    GraphTab = new QWidget(RightPC);
    PageLayout(GraphTab);
    SummaryTab = new QWidget(RightPC);
    PageLayout(SummaryTab);
    connect(CopySiteGraph, &QAction::triggered, this, [this] { ReadyGraphs().Copygraph1Click(); });
    connect(CopySummaryData, &QAction::triggered, this, [this] { ReadyGraphs().Copysummarydata1Click(); });
    connect(CopySummaryGraph, &QAction::triggered, this, [this] { ReadyGraphs().Copysummarygraph1Click(); });
    for (QAction *item : {CopySiteGraph, CopySummaryData, CopySummaryGraph})
        item->setEnabled(true);
}

BedloadGraphs &TGravelonFrm::ReadyGraphs()
{
    if (!Graphs)
        BuildGraphPages();
    return *Graphs;
}

void TGravelonFrm::BuildGraphPages()
{
    BedloadGraphs::Host host;
    host.sites = [this] { return GraphSites(); };
    host.selectedSite = [this] { return SelectedSite(); };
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
    Graphs->AttachSummaryCopyMenu(CopySummaryBtn);
    SummaryTBar->addWidget(FormatSummaryBtn);
    SummaryTBar->addWidget(CopySummaryBtn);
    connect(FormatSummaryBtn, &QToolButton::clicked, this, &TGravelonFrm::FormatSummaryGraphClick);
    summaryLayout->addWidget(SummaryTBar);
    summaryLayout->addWidget(Graphs->SummaryChoiceRow(SummaryTab));
    auto *summarySplitter = new SkinSplitter(Qt::Vertical, SummaryTab);
    summarySplitter->setGripShown(true);
    SummarySplitter = summarySplitter;
    SummarySplitter->setChildrenCollapsible(false);
    SummarySplitter->setHandleWidth(SummaryHandleWidth);
    SummarySplitter->addWidget(Graphs->SumChart);
    SummarySplitter->addWidget(Graphs->SumGrid);
    summaryShare_ = std::clamp(Settings().readInt32(SummaryShareKey()).value_or(SummaryChartShare), 100, 900);
    SummarySplitter->setSizes({summaryShare_, 1000 - summaryShare_});
    connect(SummarySplitter, &QSplitter::splitterMoved, this, [this] {
        const QList<int> sizes = SummarySplitter->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        if (total > 0)
            summaryShare_ = int(1000LL * sizes.value(0) / total);
    });
    SummarySplitter->setStretchFactor(0, 1);
    SummarySplitter->setStretchFactor(1, 1);
    summaryLayout->addWidget(SummarySplitter, 1);

    // Brought up to what the window would have shown in them.
    Graphs->SetSkinColors(ColorSet);
    Graphs->DrawZinggClassLines();
    Graphs->FillSiteChart(SelectedSite(), siteChartMode_);
    Graphs->FillSummary();
}

QString TGravelonFrm::SummaryShareKey() const
{
    return Profile().title + QStringLiteral("/SummaryGraphShare");
}

void TGravelonFrm::WriteSummaryShare()
{
    if (SummarySplitter)
        Settings().writeInt32(SummaryShareKey(), summaryShare_);
}

void TGravelonFrm::FormatGraphClick()
{
    if (bedloadmodel::FormatGraph(Study.Styles, FormatGraphKind(BedloadProgram::Gravelon, ReadyGraphs().Toggles()),
                                  this))
        SetModified();
}

void TGravelonFrm::FormatSummaryGraphClick()
{
    if (bedloadmodel::FormatSummaryGraph(Study.Styles, this))
        SetModified();
}

int TGravelonFrm::ChartModeFor(float km) const
{
    if (km <= PebbleLimitKm)
        return ChartZingg;
    return CumulativeGraphShown() ? ChartCumulative : ChartDistribution;
}

// Until the pages are built, the bar chart is the one chosen and what they
// would show is left for their building.
bool TGravelonFrm::CumulativeGraphShown() const
{
    return Graphs && Graphs->CumulativeGraphShown();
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
        Graphs->FillSiteChart(SelectedSite(), mode);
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
        ColourSiteGrids(SieveGrid, ZingGrid, colors);
    if (Graphs)
        Graphs->SetSkinColors(colors);
}
