/*
 * Gives the bedload print previews a hidden BedloadGraphs whose charts are filled and painted into
 * paper squares, and makes the page panel zoom on left and right clicks. The graphs sit in a
 * hidden holder widget. DrawChart renders a chart into its square at the canvas's resolution, and
 * MeasuredTitleReserve measures title room with the printer's resolution.
 */
#include "bedloadmodel/widgets/BedloadPreview.h"

#include "bedloadmodel/widgets/BedloadGraphs.h"
#include "common/charts/PaperChart.h"
#include "platform/PageGeometry.h"
#include "platform/WinCanvas.h"

#include <QAction>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The hidden charts' own size, which nothing printed depends on: each graph
// is laid out anew for its square on paper.
constexpr int ChartLayout = 500;

} // namespace

const char *const BedloadPreview::PageHint = "Left click to zoom in; right click to zoom out.";

BedloadPreview::BedloadPreview(const PreviewProfile &profile, const BedloadPolicy &policy, SeriesStyles &styles,
                               BedloadGraphs::Host host, QWidget *parent)
    : DataPreviewFrame(profile, parent), policy_(policy)
{
    PagePnl->setToolTip(QString::fromLatin1(PageHint));
    chartHolder_ = new QWidget(this);
    chartHolder_->hide();
    // A preview draws whatever site it is given, so the selection callback always answers none.
    host.selectedSite = [] { return static_cast<const TQbBaseSite *>(nullptr); };
    graphs_ = new BedloadGraphs(policy_, styles, std::move(host), chartHolder_);
    for (ChartPanel *chart : {graphs_->Chart, graphs_->SumChart}) {
        // Both charts get one fixed size and a white background for the paper.
        chart->resize(ChartLayout, ChartLayout);
        chart->setBackgroundColor(Qt::white);
    }
    // The class lines never change, so their points are set once here.
    graphs_->DrawZinggClassLines();
}

BedloadPreview::~BedloadPreview() = default;

void BedloadPreview::DrawChart(WinCanvas &c, const WinRect &square, const ChartPanel &chart)
{
    c.drawEmbedded(square, QStringLiteral("chart"), [&](QPainter &painter) {
        RenderChartOnPaper(painter, chart, QRectF(square.toQRect()), c.ppiX(), c.ppiY());
    });
}

int BedloadPreview::MeasuredTitleReserve(const PrinterMetrics &m)
{
    // The painter needs a device, so a one-pixel image serves while the canvas measures at the
    // printer's resolution.
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    PainterCanvas canvas(painter, m.PpiX, m.PpiY, TextMeasure::Font);
    return TitleReserve(canvas);
}

bool BedloadPreview::eventFilter(QObject *watched, QEvent *event)
{
    // The page's hint promises zooming with the mouse buttons.
    if (watched == PagePnl && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton) {
            // A left click checks the zoom button to zoom in; a right click unchecks it to zoom
            // out. The press is consumed here.
            ZoomBtn->setChecked(mouse->button() == Qt::LeftButton);
            ZoomBtnClick();
            return true;
        }
    }
    return DataPreviewFrame::eventFilter(watched, event);
}
