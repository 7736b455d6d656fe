/*
 * Puts the printed site-data pages on the bedload preview window. The constructor hands the same
 * site list to the hidden graphs host and to DataPages, and points DataPages.DrawChart back at
 * DrawSiteChart, which refills the single hidden chart for each graph a page asks for and then
 * draws it. PageCount rebuilds the page list, measuring text at the printer's resolution. DrawPage
 * copies the title, the user name and the photo-waiting choice into DataPages before each page, so
 * later edits in the preview reach every page drawn after them.
 */
#include "siftwell/QbA_DataPreview.h"

#include "bedloadmodel/BedloadChartData.h"
#include "bedloadmodel/Qb_Objects.h"
#include "bedloadmodel/widgets/BedloadGraphs.h"
#include "common/charts/PointMarker.h"
#include "platform/PageGeometry.h"
#include "platform/WinCanvas.h"
#include "platform/widgets/PrinterService.h"

#include <QImage>
#include <QPainter>

#include <QtCharts/QScatterSeries>

namespace {

PreviewProfile SiftwellProfile()
{
    PreviewProfile profile;
    profile.titleHint = QStringLiteral("Add a title to the printout");
    return profile;
}

BedloadGraphs::Host GraphsHost(const std::vector<const TQbSite *> &sites)
{
    BedloadGraphs::Host host;
    // The lambda holds its own copy of the pointer vector and converts each TQbSite pointer to a
    // TQbBaseSite pointer on every call.
    host.sites = [sites] { return std::vector<const TQbBaseSite *>(sites.begin(), sites.end()); };
    return host;
}

} // namespace

const QColor TQbA_DataPrevFrm::ZinggPointColor(0, 128, 0);

// GraphsHost(sites) runs in the base initializer, before DataPages takes the vector by move, so
// the host's copy is made while sites still holds every pointer.
TQbA_DataPrevFrm::TQbA_DataPrevFrm(std::vector<const TQbSite *> sites, SeriesStyles &styles, int siteIndex,
                                   QWidget *parent)
    : BedloadPreview(SiftwellProfile(), BedloadPolicy::Siftwell(), styles, GraphsHost(sites), parent),
      DataPages(std::move(sites)),
      SiteIndex(siteIndex)
{
    PrintoutKind = SiteIndex >= 0 ? QStringLiteral("Data for current site") : QStringLiteral("Data for all sites");
    // Captures this, so DataPages must not draw after the preview is gone.
    DataPages.DrawChart = [this](WinCanvas &c, const WinRect &square, int chartKind, const TQbSite &site) {
        DrawSiteChart(c, square, chartKind, site);
    };
    SetPageSource(this);
}

TQbA_DataPrevFrm::~TQbA_DataPrevFrm() = default;

int TQbA_DataPrevFrm::BuildPageList(int siteIndex)
{
    const PrinterMetrics m = Metrics();
    // The 1×1 image only gives the painter a device; the canvas takes the printer's PpiX and PpiY,
    // so text measures as it will print.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    PainterCanvas measure(painter, m.PpiX, m.PpiY, TextMeasure::Font);
    return DataPages.BuildPageList(siteIndex, PrintableRect(m, false), measure, TitleReserve(measure));
}

int TQbA_DataPrevFrm::PageCount()
{
    // Built when the preview opens, and again after a print dialog that may
    // have changed the paper.
    return std::max(BuildPageList(SiteIndex), 1);
}

void TQbA_DataPrevFrm::SetupChart(int chartKind)
{
    HiddenGraphs()->SetupChartMode(chartKind);
    ApplyPrintedLooks(chartKind);
}

void TQbA_DataPrevFrm::FillChart(const TQbSite *site, int chartKind)
{
    // Setting up before filling, then applying the printed looks again afterwards, keeps paper's
    // markers and labels even when filling resets the chart.
    SetupChart(chartKind);
    HiddenGraphs()->FillSiteChart(site, chartKind);
    // Filling may set the chart up again in the screen's looks.
    ApplyPrintedLooks(chartKind);
}

void TQbA_DataPrevFrm::ApplyPrintedLooks(int chartKind)
{
    BedloadGraphs &graphs = *HiddenGraphs();
    // Only the Zingg diagram changes its markers; every other kind gets whole-number bottom labels
    // that DataPages chooses for the page being drawn.
    if (chartKind == ChartZingg) {
        ChartPanel::MarkerStyle marker = graphs.Chart->markerStyle(graphs.Series5);
        marker.style = psSquare;
        marker.color = ZinggPointColor;
        graphs.Chart->setMarkerStyle(graphs.Series5, marker);
    } else {
        graphs.Chart->setWholeNumberLabels([this](const QString &label) { return ChartGetAxisLabel(label); });
    }
}

QString TQbA_DataPrevFrm::ChartGetAxisLabel(const QString &label) const
{
    return DataPages.ChartGetAxisLabel(label);
}

void TQbA_DataPrevFrm::DrawSiteChart(WinCanvas &c, const WinRect &square, int chartKind, const TQbSite &site)
{
    // The same hidden chart serves every site and chart kind in turn, so each draw must fill it
    // first.
    FillChart(&site, chartKind);
    DrawChart(c, square, *HiddenGraphs()->Chart);
}

void TQbA_DataPrevFrm::DrawPage(WinCanvas &canvas, const WinRect &R, bool Printing, int page)
{
    DataPages.Title = Title;
    DataPages.UserName = UserName;
    // Paper waits for each photograph; the preview marks its place and goes on.
    DataPages.PhotosInBackground = !Printing;
    // The preview numbers pages from 1 and DataPages from 0: preview page 1 is DataPages page 0.
    DataPages.DrawPage(canvas, R, PrintableRect(Metrics(), false), page - 1, Printing);
}

void SetPreviewRunner(ModalPreview<TQbA_DataPrevFrm>::Runner runner)
{
    // Installed statically, so the runner applies to every preview shown through ShowPreviewModal
    // afterwards.
    ModalPreview<TQbA_DataPrevFrm>::install(std::move(runner));
}

void ShowPreviewModal(TQbA_DataPrevFrm &preview)
{
    ModalPreview<TQbA_DataPrevFrm>::show(preview);
}
