// Siftwell's site-data preview painting a sieve page into a 700 x 990 panel:
// the two graphs, ten sieve rows, a 12-megapixel JPEG photograph and the
// notes, beside the same page without photograph and notes as the reference.
// - The first paint of a fresh preview, timed until the photograph shows
//   (made off the interface thread while the page shows its place). Target:
//   a median of at most 500 ms.
// - Repaints after that. Target: a median of at most 33 ms.
#include "bedloadmodel/GraphStyles.h"
#include "bedloadmodel/QbAConst.h"
#include "bedloadmodel/Qb_Objects.h"
#include "bench/PerCall.h"
#include "bench/PreviewPaint.h"
#include "bench/TwelveMegapixelPhoto.h"
#include "siftwell/QbA_DataPreview.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace {

struct Study {
    TQbSite site;
    SeriesStyles styles;
    std::unique_ptr<TQbA_DataPrevFrm> preview;

    explicit Study(bool photograph)
    {
        TDefSieveArray sieves;
        for (int phi = -4; phi <= 5; ++phi)
            sieves.push_back({phi, 300});
        site.InitSieves(sieves);
        for (int i = 0; i < site.SieveCount(); ++i)
            site.SetFullWeight(i, 300 + float(10 * (i % 4 + 1)));
        site.FDistance = 2.5f;
        site.FGridRef = "SU 123 456";
        if (photograph) {
            const SitePhoto photo = SitePhoto::fromBytes(TwelveMegapixelJpeg());
            site.SetPhoto(&photo);
            site.FNotes = "{\\rtf1\\ansi Pools and riffles below the bridge; the bed is gravel with some sand.\\par}";
        }
        preview = std::make_unique<TQbA_DataPrevFrm>(std::vector<const TQbSite *>{&site}, styles, 0);
        preview->UseMetrics(A4At600);
    }
};

void PaintPage(TQbA_DataPrevFrm &preview, QImage &panel)
{
    const WinRect page = preview.PrinterPageRect();
    panel.fill(Qt::white);
    QPainter painter(&panel);
    painter.scale(qreal(panel.width()) / page.width(), qreal(panel.height()) / page.height());
    preview.PaintPage(painter);
}

void PaintStudy(Study &study, QImage &panel)
{
    PaintPage(*study.preview, panel);
}

void FirstPaintOfStudy(benchmark::State &state, bool photograph)
{
    Study &shown = StudyWith<Study>(photograph);
    FirstPaintUntilPhotograph<TQbA_DataPrevFrm>(
        state,
        [&shown] {
            auto preview = std::make_unique<TQbA_DataPrevFrm>(std::vector<const TQbSite *>{&shown.site}, shown.styles,
                                                              0);
            preview->UseMetrics(A4At600);
            return preview;
        },
        PaintPage, [](const TQbA_DataPrevFrm &preview) { return preview.DataPages.PhotosPending(); });
}

void BM_SievePageFirstPaintWithTwelveMegapixelPhoto(benchmark::State &state)
{
    FirstPaintOfStudy(state, true);
}
BENCHMARK(BM_SievePageFirstPaintWithTwelveMegapixelPhoto)->Apply(FirstPaints);

void BM_SievePageFirstPaintWithoutPhoto_Reference(benchmark::State &state)
{
    FirstPaintOfStudy(state, false);
}
BENCHMARK(BM_SievePageFirstPaintWithoutPhoto_Reference)->Apply(FirstPaints);

void BM_SievePageWithTwelveMegapixelPhoto(benchmark::State &state)
{
    PhotoPageRepaints<Study>(state, true, PaintStudy);
}
BENCHMARK(BM_SievePageWithTwelveMegapixelPhoto)->Apply(PerCall);

void BM_SievePageWithoutPhoto_Reference(benchmark::State &state)
{
    PhotoPageRepaints<Study>(state, false, PaintStudy);
}
BENCHMARK(BM_SievePageWithoutPhoto_Reference)->Apply(PerCall);

} // namespace
