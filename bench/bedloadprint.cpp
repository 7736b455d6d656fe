// The bedload print preview: drawing the sieve page of the 5 km stack (two
// graphs and eleven rows) and the first summary page of 200 sites into a
// 700 x 990 panel, as the preview paints them (target 33 ms each). Each
// repetition is one call; the report gives the median and the 99th
// percentile. BM_Reference, a fixed amount of plain painting, is measured in
// the same run to compare machines.
#include "GraphStyles.h"
#include "PerCall.h"
#include "QbS_DataPreview.h"
#include "Qb_Objects.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace {

const float Weights5km[] = {480.00f, 476.53f, 557.32f, 893.00f, 787.31f, 505.20f,
                            365.62f, 310.65f, 297.59f, 287.50f, 268.50f};

PrinterMetrics A4()
{
    PrinterMetrics m;
    m.PaperWidth = m.W = 4960;
    m.PaperHeight = m.H = 7016;
    m.PpiX = m.PpiY = 600;
    return m;
}

TQbSimSite Stack()
{
    TQbSimSite site;
    site.SetDistance(5);
    site.InitSieves(-5, 5);
    for (int i = 0; i < 11; ++i)
        site.SetFullWeight(i, Weights5km[i]);
    return site;
}

TQbSimSite Pebbles(float km)
{
    TQbSimSite site;
    site.SetDistance(km);
    for (int i = 0; i < 30; ++i) {
        const float a = 40 + float(i % 37);
        site.AddZing({a, a * (0.3f + 0.02f * float(i)), a * (0.1f + 0.01f * float(i))});
    }
    return site;
}

void DrawPages(benchmark::State &state, const std::vector<TQbSimSite> &sites, int kind)
{
    OffscreenApp();
    SeriesStyles styles;
    std::vector<const TQbBaseSite *> list;
    for (const TQbSimSite &site : sites)
        list.push_back(&site);
    TQbS_DataPrevFrm preview(BedloadPolicy::Gravelon(), styles, list, 0, kind);
    preview.useMetrics(A4);
    const WinRect page = preview.printerPageRect();
    QImage image(700, 990, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        painter.scale(700.0 / page.width(), 990.0 / page.height());
        preview.paintPage(painter);
    }
}

void BM_SievePage(benchmark::State &state)
{
    DrawPages(state, {Stack()}, 0);
}

void BM_SummaryPage200Sites(benchmark::State &state)
{
    std::vector<TQbSimSite> sites;
    for (int i = 0; i < 200; ++i)
        sites.push_back(Pebbles(0.014f * float(i + 1)));
    DrawPages(state, sites, 1);
}

void BM_Reference(benchmark::State &state)
{
    OffscreenApp();
    QImage image(700, 990, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        for (int i = 0; i < 1000; ++i)
            painter.drawLine(0, i % 990, 699, (i * 7) % 990);
    }
}

} // namespace

BENCHMARK(BM_SievePage)->Apply(PerCall);
BENCHMARK(BM_SummaryPage200Sites)->Apply(PerCall);
BENCHMARK(BM_Reference)->Apply(PerCall);
