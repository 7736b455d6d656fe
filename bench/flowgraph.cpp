// The flow graph for a study of 50 sites: DrawGraph with its series, a 5-term
// fit and the statistics (target: 5 ms), rendering the chart into an
// 800 x 600 image (target: one 60 Hz frame, 16 ms), and the results print
// preview drawing its summary page and its graph page into a 700 x 990 panel
// as it paints them (target: 33 ms each). Each repetition is one call; the
// report gives the median and the 99th percentile. BM_Reference, a fixed
// amount of plain painting, is measured in the same run to compare machines.
#include "rivermodel/widgets/FlowGraph.h"
#include "bench/PerCall.h"
#include "bench/PreviewPaint.h"
#include "common/charts/ChartPanel.h"
#include "eddyworks/DataPreview.h"
#include "platform/Prompter.h"
#include "rivermodel/SiteList.h"
#include "tests/platform/A4Metrics.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <memory>

namespace {

class BenchWindow : public FlowGraphHost {
public:
    BenchWindow()
    {
        for (int i = 0; i < 50; ++i) {
            auto site = std::make_unique<TRiverSite>();
            site->DistanceDownstream = 0.2f * float(i + 1);
            site->Width = 0.2f + 0.05f * float(i) + 0.03f * float(std::sin(i * 1.7));
            sites.append(QString(), std::move(site));
        }
        sites.renumber();
        graph.XQuantity = 0;
        graph.YQuantity = 7;
        graph.PointStyle = 7;
        graph.PointSize = 5;
        graph.ShowLines = 1;
        graph.Terms = 5;
    }
    const SiteList &graphSites() const override { return sites; }
    const TCalcOptions &graphCalcOptions() const override { return calc; }
    TGraphOptions &windowGraphOptions() override { return graph; }
    void graphOptionsApplied() override {}

    SiteList sites;
    TCalcOptions calc;
    TGraphOptions graph;
};

// A flow graph over the bench window's sites, with the answers to any message
// recorded instead of shown.
struct BenchGraph {
    QApplication &app = OffscreenApp(); // before any widget
    ScriptedPrompter prompter;
    BenchWindow window;
    QWidget owner;
    FlowGraph flow{window, &owner};
};

void BM_DrawGraph(benchmark::State &state)
{
    BenchGraph bench;
    for (auto _ : state)
        bench.flow.DrawGraph();
    if (!bench.prompter.asked().empty())
        state.SkipWithError("the fit failed");
}

void BM_RenderChart(benchmark::State &state)
{
    BenchGraph bench;
    bench.flow.DrawGraph();
    bench.flow.Chart->resize(800, 600);
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        bench.flow.Chart->render(&painter);
    }
}

// The preview's page painted as its panel paints it, fitted into the panel.
void DrawPreviewPage(benchmark::State &state, uint8_t kind)
{
    BenchGraph bench;
    bench.flow.SetupStatGrid(400, bench.owner.font());
    bench.flow.DrawGraph();
    TDataPrevFrm preview(bench.window, bench.flow, kind, 0);
    preview.UseMetrics(A4NoOffset);
    PaintPreviewPage(state, preview);
}

void BM_SummaryPage(benchmark::State &state)
{
    DrawPreviewPage(state, FlowResultsPreview::SummaryKind);
}

void BM_GraphPage(benchmark::State &state)
{
    DrawPreviewPage(state, FlowResultsPreview::GraphKind);
}

void BM_Reference(benchmark::State &state)
{
    PaintReference(state);
}

} // namespace

BENCHMARK(BM_DrawGraph)->Apply(PerCall);
BENCHMARK(BM_RenderChart)->Apply(PerCall);
BENCHMARK(BM_SummaryPage)->Apply(PerCall);
BENCHMARK(BM_GraphPage)->Apply(PerCall);
BENCHMARK(BM_Reference)->Apply(PerCall);
