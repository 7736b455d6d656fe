/*
 * Lays out and draws the preview pages of site data (kind 0) or of a summary (kinds 1 to 3).
 * PagesFor computes the page list from the printer's current metrics each time it is asked, so
 * PageCount and DrawPage follow the printer. DrawPage writes the title, then passes the page to
 * the BedloadPrintPages drawing functions with a callback that fills the hidden graphs for one
 * chart and draws them into the given square.
 */
#include "bedloadmodel/widgets/QbS_DataPreview.h"

#include "bedloadmodel/Qb_Objects.h"
#include "bedloadmodel/widgets/BedloadGraphs.h"
#include "platform/Numeric.h"
#include "platform/PageGeometry.h"
#include "platform/WinCanvas.h"
#include "platform/widgets/PrinterService.h"

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace {

// Every page uses this portrait rectangle, in step with Landscape() returning false.
WinRect PortraitPrintable(const PrinterMetrics &m)
{
    return PrintableRect(m, false);
}

std::vector<BedloadPage> PagesFor(const BedloadPolicy &policy, const std::vector<const TQbBaseSite *> &sites,
                                  int siteIndex, int kind, const PrinterMetrics &m)
{
    const WinRect P = PortraitPrintable(m);
    const int reserve = BedloadPreview::MeasuredTitleReserve(m);
    // Site data pages are split from the sites at siteIndex; summary pages depend only on the
    // number of summary rows.
    if (kind == 0)
        return SiteDataPages(sites, siteIndex, P, m.PpiY, reserve);
    const Summary summary = PrintedSummary(sites, SummaryMeanOfKind(kind), policy);
    return SummaryPages(int(summary.rows.size()), P, m.PpiY, reserve);
}

PreviewProfile BedloadProfile(bool pageSelector)
{
    PreviewProfile profile;
    profile.titleHint = QStringLiteral("Add a title");
    profile.pageSelector = pageSelector;
    return profile;
}

QList<QPointF> ToPoints(const std::vector<ChartPoint> &points)
{
    QList<QPointF> list;
    for (const ChartPoint &p : points)
        list.append(QPointF(p.x, p.y));
    return list;
}

// Gravelon's stack ends in the pan at phi 5 (Siftwell prints its site data
// through its own preview).
constexpr int PanPhi = 5;

} // namespace

// The pages are laid out once during base construction, with the printer's metrics, only to decide
// whether the page selector shows: always for every site, otherwise when there is more than one
// page.
TQbS_DataPrevFrm::TQbS_DataPrevFrm(const BedloadPolicy &policy, SeriesStyles &styles,
                                   std::vector<const TQbBaseSite *> sites, int siteIndex, int kind, QWidget *parent)
    : BedloadPreview(
        BedloadProfile(siteIndex < 0
                       || PagesFor(policy, sites, siteIndex, kind, PrinterService::instance().metrics()).size() > 1),
        policy, styles, GraphsHost(this), parent),
      Kind(kind),
      SingleSite(siteIndex >= 0),
      sites_(std::move(sites)),
      siteIndex_(siteIndex)
{
    setFont(QApplication::font());
    if (Kind != 0)
        PrintoutKind = QStringLiteral("Summary data");
    else
        PrintoutKind = SingleSite ? QStringLiteral("Data for current site") : QStringLiteral("Data for all sites");
    CloseBtn->setToolTip(QStringLiteral("Close"));
    ZoomBtn->setToolTip(QStringLiteral("Zoom in"));
    PrintBtn->setToolTip(QStringLiteral("Print"));
    SetPageSource(this);
}

// This is static because it is called while the base is built. Its lambda reads sites_ only when
// it is called, by which time sites_ is filled.
BedloadGraphs::Host TQbS_DataPrevFrm::GraphsHost(TQbS_DataPrevFrm *preview)
{
    BedloadGraphs::Host host;
    host.sites = [preview] { return preview->sites_; };
    host.pan = [] { return PanPhis{PanPhi, PanPhi - 1}; };
    return host;
}

TQbS_DataPrevFrm::~TQbS_DataPrevFrm() = default;

std::vector<BedloadPage> TQbS_DataPrevFrm::Pages() const
{
    return PagesFor(policy_, sites_, siteIndex_, Kind, Metrics());
}

int TQbS_DataPrevFrm::PageCount()
{
    // There is at least one page, so an empty layout still shows a page carrying only the title
    // and the user name.
    return std::max(int(Pages().size()), 1);
}

void TQbS_DataPrevFrm::SetupChart(int chartKind)
{
    BedloadGraphs *graphs = HiddenGraphs();
    // Chart kinds 9 and above are the summary chart: 9, 10 and 11 give means 1, 2 and 3.
    if (chartKind >= 9) {
        ChartPanel *chart = graphs->SumChart;
        chart->setTitleFirstLine(QString());
        chart->axisY()->setTitleText(SummaryAxisTitle(SummaryMeanOfKind(chartKind - 8)));
        return;
    }
    graphs->SetupChartMode(chartKind);
}

void TQbS_DataPrevFrm::FillChart(const TQbBaseSite *site, int chartKind)
{
    SetupChart(chartKind);
    BedloadGraphs *graphs = HiddenGraphs();
    if (chartKind >= 9) {
        // The summary series is recomputed from every site, and the axes are refitted to its
        // points.
        graphs->Series6->replace(ToPoints(PrintedSummary(sites_, SummaryMeanOfKind(chartKind - 8), policy_).points));
        graphs->SumChart->fitAxes();
        return;
    }
    graphs->FillSiteChart(site, chartKind);
}

void TQbS_DataPrevFrm::DrawSiteChart(WinCanvas &c, const WinRect &square, int chartKind, int siteIndex)
{
    const bool summary = chartKind >= 9;
    // A summary chart needs no site, so null is passed and siteIndex is not read.
    FillChart(summary ? nullptr : sites_[size_t(siteIndex)], chartKind);
    DrawChart(c, square, summary ? *HiddenGraphs()->SumChart : *HiddenGraphs()->Chart);
}

void TQbS_DataPrevFrm::DrawPage(WinCanvas &canvas, const WinRect &R, bool Printing, int page)
{
    const PrinterMetrics m = Metrics();
    WinRect P = PortraitPrintable(m);
    canvas.Pen = WinPen();
    // On screen the page gets its outline; when printing, the paper stays plain.
    if (!Printing) {
        canvas.Brush = WinBrush();
        canvas.rectangle(R);
    }
    canvas.Brush.Style = WinBrushStyle::Clear;
    canvas.Font = WinFont();
    canvas.Font.Bold = true;
    if (!Title.isEmpty()) {
        canvas.Font.Height = FontHeightForPoints(canvas, 12);
        canvas.textOut((P.Left + P.Right - canvas.textWidth(Title)) / 2, P.Top, Title);
        P.Top += 2 * canvas.textHeight(QStringLiteral("M"));
    }
    const std::vector<BedloadPage> pages = Pages();
    // Pages are numbered from 1; a number outside the list draws no content.
    if (page >= 1 && page <= int(pages.size())) {
        const DrawChartFn chart = [this](WinCanvas &c, const WinRect &square, int kind, int site) {
            DrawSiteChart(c, square, kind, site);
        };
        const BedloadPage &shown = pages[size_t(page - 1)];
        if (Kind == 0) {
            DrawSiteDataPage(canvas, sites_, shown, P, m.PpiY, PanPhi, chart);
        } else {
            DrawSummaryDataPage(canvas, PrintedSummary(sites_, SummaryMeanOfKind(Kind), policy_), shown, P, m.PpiY,
                                SummaryChartKind(Kind), chart);
        }
    }
    // The user name sits at the bottom edge of the printable area on every page.
    canvas.textOut(P.Left, P.Bottom, UserName);
}

void SetPreviewRunner(PreviewRunner runner)
{
    ModalPreview<TQbS_DataPrevFrm>::install(std::move(runner));
}

void ShowPreviewModal(TQbS_DataPrevFrm &preview)
{
    ModalPreview<TQbS_DataPrevFrm>::show(preview);
}

int SummaryKindOf(const BedloadGraphs &graphs)
{
    if (graphs.SizeBtn->isChecked())
        return 1;
    return graphs.KSIBtn->isChecked() ? 2 : 3;
}
