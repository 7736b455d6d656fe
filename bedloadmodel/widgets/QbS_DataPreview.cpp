#include "QbS_DataPreview.h"

#include "BedloadGraphs.h"
#include "Numeric.h"
#include "PageGeometry.h"
#include "PrinterService.h"
#include "Qb_Objects.h"
#include "WinCanvas.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace {

// The hidden charts are laid out at this size, then scaled uniformly into
// each graph's square, the same on the preview and on paper.
constexpr int ChartLayout = 500;

WinRect PortraitPrintable(const PrinterMetrics &m)
{
    return PrintableRect(m, false);
}

// The title's height measured as the paper will have it.
int MeasuredTitleReserve(const PrinterMetrics &m)
{
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    PainterCanvas canvas(painter, m.PpiX, m.PpiY, TextMeasure::Font);
    return TitleReserve(canvas);
}

std::vector<BedloadPage> PagesFor(const BedloadPolicy &policy, const std::vector<const TQbBaseSite *> &sites,
                                  int siteIndex, int kind, const PrinterMetrics &m)
{
    const WinRect P = PortraitPrintable(m);
    const int reserve = MeasuredTitleReserve(m);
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

}   // namespace

const char *const TQbS_DataPrevFrm::PageHint = "Left click to zoom in; right click to zoom out.";

int PrintedLastPhi(const TQbBaseSite *site)
{
    const auto *fieldSite = dynamic_cast<const TQbSite *>(site);
    return fieldSite ? fieldSite->LastPhi() : 5;
}

TQbS_DataPrevFrm::TQbS_DataPrevFrm(const BedloadPolicy &policy, SeriesStyles &styles,
                                   std::vector<const TQbBaseSite *> sites, int siteIndex, int kind, QWidget *parent)
    : DataPreviewFrame(BedloadProfile(siteIndex < 0 || PagesFor(policy, sites, siteIndex, kind,
                                                                  PrinterService::instance().Metrics())
                                                               .size() > 1),
                       parent),
      Kind(kind), SingleSite(siteIndex >= 0), policy_(policy), sites_(std::move(sites)), siteIndex_(siteIndex)
{
    setFont(QApplication::font());
    CloseBtn->setToolTip(QStringLiteral("Close"));
    ZoomBtn->setToolTip(QStringLiteral("Zoom in"));
    PrintBtn->setToolTip(QStringLiteral("Print"));
    PagePnl->setToolTip(QString::fromLatin1(PageHint));

    chartHolder_ = new QWidget(this);
    chartHolder_->hide();
    BedloadGraphs::Host host;
    host.sites = [this] { return sites_; };
    host.selectedSite = [] { return static_cast<const TQbBaseSite *>(nullptr); };
    host.lastPhi = [this] { return lastPhi_; };
    graphs_ = new BedloadGraphs(policy_, styles, host, chartHolder_);
    for (ChartPanel *chart : {graphs_->Chart, graphs_->SumChart}) {
        chart->resize(ChartLayout, ChartLayout);
        chart->setBackgroundColor(Qt::white);
    }
    graphs_->DrawZinggClassLines();
    setPageSource(this);
}

TQbS_DataPrevFrm::~TQbS_DataPrevFrm() = default;

std::vector<BedloadPage> TQbS_DataPrevFrm::Pages() const
{
    return PagesFor(policy_, sites_, siteIndex_, Kind, metrics());
}

int TQbS_DataPrevFrm::PageCount()
{
    return std::max(int(Pages().size()), 1);
}

void TQbS_DataPrevFrm::SetupChart(int chartKind)
{
    if (chartKind >= 9) {
        ChartPanel *chart = graphs_->SumChart;
        chart->setTitleFirstLine(QString());
        chart->axisY()->setTitleText(SummaryAxisTitle(SummaryMeanOfKind(chartKind - 8)));
        return;
    }
    graphs_->SetupChartMode(chartKind);
}

void TQbS_DataPrevFrm::FillChart(const TQbBaseSite *site, int chartKind)
{
    SetupChart(chartKind);
    if (chartKind >= 9) {
        graphs_->Series6->replace(ToPoints(PrintedSummary(sites_, SummaryMeanOfKind(chartKind - 8), policy_).points));
        graphs_->SumChart->fitAxes();
        return;
    }
    lastPhi_ = PrintedLastPhi(site);
    graphs_->FillSiteChart(site, chartKind);
}

void TQbS_DataPrevFrm::drawChart(WinCanvas &c, const WinRect &square, int chartKind, int siteIndex)
{
    const bool summary = chartKind >= 9;
    FillChart(summary ? nullptr : sites_[size_t(siteIndex)], chartKind);
    const ChartPanel *chart = summary ? graphs_->SumChart : graphs_->Chart;
    c.DrawEmbedded(square, QStringLiteral("chart"), [&](QPainter &painter) {
        painter.translate(square.Left, square.Top);
        painter.scale(qreal(square.width()) / ChartLayout, qreal(square.height()) / ChartLayout);
        chart->renderTwin(painter, QRectF(0, 0, ChartLayout, ChartLayout), Qt::white);
    });
}

void TQbS_DataPrevFrm::DrawPage(WinCanvas &canvas, const WinRect &R, bool Printing, int page)
{
    const PrinterMetrics m = metrics();
    WinRect P = PortraitPrintable(m);
    canvas.Pen = WinPen();
    if (!Printing) {
        canvas.Brush = WinBrush();
        canvas.Rectangle(R);
    }
    canvas.Brush.Style = WinBrushStyle::Clear;
    canvas.Font = WinFont();
    canvas.Font.Bold = true;
    if (!Title.isEmpty()) {
        canvas.Font.Height = FontHeightForPoints(canvas, 12);
        canvas.TextOut((P.Left + P.Right - canvas.TextWidth(Title)) / 2, P.Top, Title);
        P.Top += 2 * canvas.TextHeight(QStringLiteral("M"));
    }
    const std::vector<BedloadPage> pages = Pages();
    if (page >= 1 && page <= int(pages.size())) {
        const DrawChartFn chart = [this](WinCanvas &c, const WinRect &square, int kind, int site) {
            drawChart(c, square, kind, site);
        };
        const BedloadPage &shown = pages[size_t(page - 1)];
        if (Kind == 0) {
            const TQbBaseSite *site = sites_[size_t(shown.site)];
            DrawSiteDataPage(canvas, sites_, shown, P, m.PpiY, PrintedLastPhi(site), chart);
        } else {
            DrawSummaryDataPage(canvas, PrintedSummary(sites_, SummaryMeanOfKind(Kind), policy_), shown, P, m.PpiY,
                                SummaryChartKind(Kind), chart);
        }
    }
    canvas.TextOut(P.Left, P.Bottom, UserName);
}

bool TQbS_DataPrevFrm::eventFilter(QObject *watched, QEvent *event)
{
    // The page's hint promises zooming with the mouse buttons.
    if (watched == PagePnl && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton) {
            ZoomBtn->setChecked(mouse->button() == Qt::LeftButton);
            ZoomBtnClick();
            return true;
        }
    }
    return DataPreviewFrame::eventFilter(watched, event);
}

namespace {

PreviewRunner &installedRunner()
{
    static PreviewRunner runner;
    return runner;
}

}   // namespace

void SetPreviewRunner(PreviewRunner runner)
{
    installedRunner() = std::move(runner);
}

void ShowPreviewModal(TQbS_DataPrevFrm &preview)
{
    if (installedRunner())
        installedRunner()(preview);
    else
        preview.exec();
}

int SummaryKindOf(const BedloadGraphs &graphs)
{
    if (graphs.SizeBtn->isChecked())
        return 1;
    return graphs.KSIBtn->isChecked() ? 2 : 3;
}
