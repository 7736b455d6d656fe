// The Graph and Statistics pages of the Eddyworks window: the flow graph with
// its toolbar, and the statistics grid, both fed from the study's sites and
// the river's calculation options.
#include "eddyworks/GeogMain.h"

#include "common/charts/ChartPanel.h"
#include "common/controls/PageToolBar.h"
#include "common/controls/ToolbarIcons.h"
#include "rivermodel/widgets/FlowSitesPage.h"

#include <QAction>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

void TGMainFrm::CreateGraphPages()
{
    Flow = new FlowGraph(*this, RightPC);

    GraphTab = new QWidget(RightPC);
    auto *graphLayout = new QVBoxLayout(GraphTab);
    graphLayout->setContentsMargins(0, 0, 0, 0);
    graphLayout->setSpacing(0);
    GraphTBar = new PageToolBar(GraphTab);
    GraphTBar->setIconSize(QSize(24, 24));
    GraphTBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Flow->AddToToolbar(GraphTBar);
    graphLayout->addWidget(GraphTBar);
    graphLayout->addWidget(Flow->ChartArea, 1);
    Flow->ChartArea->show();
    Flow->Chart->show();

    StatsTab = new QWidget(RightPC);
    auto *statsLayout = new QVBoxLayout(StatsTab);
    statsLayout->setContentsMargins(0, 0, 0, 0);
    statsLayout->addWidget(Flow->StatGrid);
    Flow->StatGrid->show();

    // The menu items were placed, greyed, before the pages existed.
    connect(GraphOptions1, &QAction::triggered, this, &TGMainFrm::GraphOptions1Click);
    GraphOptions1->setEnabled(true);
    connect(CopyGraph1, &QAction::triggered, Flow, &FlowGraph::acCopyGraphExecute);
    CopyGraph1->setEnabled(true);
}

void TGMainFrm::SetUpStatisticsGrid()
{
    Flow->SetupStatGrid(RightPC->width(), Flow->StatGrid->font());
}

void TGMainFrm::DrawGraph()
{
    Flow->DrawGraph(Study.GraphOptions);
}

void TGMainFrm::GraphOptions1Click()
{
    Flow->Graphtype1Click();
}

const SiteList &TGMainFrm::graphSites() const
{
    return Study.Sites;
}

const TCalcOptions &TGMainFrm::graphCalcOptions() const
{
    return Study.Options;
}

TGraphOptions &TGMainFrm::windowGraphOptions()
{
    return Study.GraphOptions;
}

// The options are stored with the study, and both pages show them, whichever
// of the two is in front.
void TGMainFrm::graphOptionsApplied()
{
    DrawGraph();
    SetModified();
}

void TGMainFrm::ApplyPanelColors(const TSkinColors &colors)
{
    Flow->SetColors(colors);
    SitesPage->ApplyColors(colors);
}
