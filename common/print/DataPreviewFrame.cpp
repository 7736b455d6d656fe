/*
 * Shows one page of a page source in a dialog, fitted to the window or zoomed, and prints the
 * source's pages. Page geometry comes from printer metrics read through a replaceable function, so
 * SetPageSource is rerun after a metrics change. That rerun recomputes PageRect, the page count
 * and the starting page, then sizes the panel. The event filter takes over the panel's painting:
 * it stretches the printer-pixel page onto the panel and draws through DrawFramedPage, the same
 * routine printing uses. The title, zoom and page controls change state and ask for a repaint.
 */
#include "common/print/DataPreviewFrame.h"

#include "common/controls/ToolbarIcons.h"
#include "common/frame/FrameBounds.h"
#include "common/print/MarginGuide.h"
#include "common/print/PrintoutName.h"
#include "platform/Numeric.h"
#include "platform/WinCanvas.h"
#include "platform/widgets/PrinterService.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// How soon a page that waits for a photograph is drawn again.
constexpr int PreparingRepaintMs = 40;

TitleAsker &installedTitleAsker()
{
    // This holds one asker for the whole program. When it is empty, the title button falls back to
    // the input dialog below.
    static TitleAsker asker;
    return asker;
}

std::optional<QString> AskTitle(QWidget *parent, const QString &current)
{
    bool ok = false;
    // The current title serves as both the prompt and the starting text. Cancel yields no value,
    // so the title stays.
    const QString text = QInputDialog::getText(parent, QStringLiteral("Enter a title"), current, QLineEdit::Normal,
                                               current, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}

} // namespace

QSize FittedPanel(const WinRect &paper, QSize room)
{
    // Empty paper still gets a panel of at least one pixel each way.
    if (paper.isEmpty())
        return QSize(1, std::max(room.height(), 1));
    // The paper's proportions are kept. For example, paper 800×1000 in a room of 600×700 gives
    // height min(700, 750) = 700, then width 700×800/1000 = 560.
    const int height = std::min(room.height(), MulDiv(room.width(), paper.height(), paper.width()));
    return QSize(std::max(MulDiv(height, paper.width(), paper.height()), 1), std::max(height, 1));
}

QSize ZoomedPanel(const WinRect &paper, QSize fitted)
{
    // Zooming must enlarge: paper at screen size when that is larger than
    // the fitted page (a small screen), else twice the fitted page.
    const QSize doubled = fitted * 2;
    // With paper 800×1000 and a fitted size of 560×700, the doubled size 1120×1400 is taller than
    // the paper, so it is used.
    return paper.height() > doubled.height() ? paper.toQRect().size() : doubled;
}

void SetTitleAsker(TitleAsker asker)
{
    installedTitleAsker() = std::move(asker);
}

DataPreviewFrame::DataPreviewFrame(const PreviewProfile &profile, QWidget *parent)
    : QDialog(parent),
      metrics_([] { return PrinterService::instance().metrics(); }),
      bounds_(new FrameBoundsKeeper(*this))
{
    setWindowTitle(QStringLiteral("Print preview"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    WinFont font;
    font.Height = profile.fontHeight;
    setFont(QFontForWinFont(font, ScreenPpi));
    resize(717, 465);

    BuildToolbar(profile);
    SB = new QScrollArea(this);
    SB->setFrameShape(QFrame::NoFrame);
    SB->setBackgroundRole(QPalette::Dark);
    SB->setWidgetResizable(false);
    SB->setAlignment(Qt::AlignCenter);
    PagePnl = new QWidget;
    PagePnl->setAutoFillBackground(false);
    // The panel's paints and the viewport's resizes are routed through eventFilter.
    PagePnl->installEventFilter(this);
    SB->setWidget(PagePnl);
    SB->viewport()->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Toolbar);
    layout->addWidget(SB, 1);
    PlaceOnWorkArea();
}

DataPreviewFrame::~DataPreviewFrame() = default;

void DataPreviewFrame::BuildToolbar(const PreviewProfile &profile)
{
    Toolbar = new QToolBar(this);
    Toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Toolbar->setIconSize(QSize(24, 24));
    CloseBtn = Toolbar->addAction(ToolbarIcon24(profile.closeImage), profile.closeCaption);
    TitleBtn = Toolbar->addAction(ToolbarIcon24(profile.titleImage), profile.titleCaption);
    TitleBtn->setToolTip(profile.titleHint);
    ZoomBtn = Toolbar->addAction(ToolbarIcon24(profile.zoomImage), profile.zoomCaption);
    ZoomBtn->setCheckable(true);
    PrintBtn = Toolbar->addAction(ToolbarIcon24(profile.printImage), profile.printCaption);
    connect(CloseBtn, &QAction::triggered, this, &DataPreviewFrame::CloseBtnClick);
    connect(TitleBtn, &QAction::triggered, this, &DataPreviewFrame::SpeedButton1Click);
    connect(ZoomBtn, &QAction::triggered, this, &DataPreviewFrame::ZoomBtnClick);
    connect(PrintBtn, &QAction::triggered, this, &DataPreviewFrame::PrintBtnClick);

    PageUpDn = new QSpinBox(this);
    // The range is a single page until a source reports its count.
    PageUpDn->setRange(1, 1);
    PageLabel = new QLabel(QStringLiteral("of 1"), this);
    PageLabel->setContentsMargins(4, 0, 4, 0);
    auto *pageCaption = new QLabel(QStringLiteral("Page"), this);
    pageCaption->setContentsMargins(4, 0, 4, 0);
    QAction *separator = Toolbar->addSeparator();
    const QList<QAction *> selector{separator, Toolbar->addWidget(pageCaption), Toolbar->addWidget(PageUpDn),
                                    Toolbar->addWidget(PageLabel)};
    // One visibility flag from the profile hides or shows the separator, caption, spin box and
    // count label together.
    for (QAction *item : selector)
        item->setVisible(profile.pageSelector);
    connect(PageUpDn, &QSpinBox::valueChanged, this, &DataPreviewFrame::PageUpDnValueChanged);
}

void DataPreviewFrame::PlaceOnWorkArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no screen or an empty work area, the dialog is maximized instead.
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (area.isEmpty())
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        SetWindowBounds(WinRect::fromQRect(area));
}

void DataPreviewFrame::SetWindowBounds(const WinRect &bounds)
{
    bounds_->apply(bounds);
}

WinRect DataPreviewFrame::WindowBounds() const
{
    return bounds_->bounds();
}

void DataPreviewFrame::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    bounds_->shown();
    SBResize();
}

void DataPreviewFrame::UseMetrics(std::function<PrinterMetrics()> metrics)
{
    metrics_ = std::move(metrics);
    // The page rectangle, selector and panel size depend on the metrics, so they are rebuilt for
    // the current source.
    SetPageSource(source_);
}

PrinterMetrics DataPreviewFrame::Metrics() const
{
    return metrics_();
}

void DataPreviewFrame::SetPageSource(PageSource *source)
{
    source_ = source;
    // A null source leaves the previous page rectangle and selector untouched.
    if (!source_)
        return;
    PageRect = ScreenPageRect(Metrics(), source_->Landscape());
    // The maximum is raised before the value is set, so the clamp uses the new count. For example,
    // a first page of 5 with 3 pages shows page 3.
    UpdatePageSelector();
    PageUpDn->setValue(std::clamp(source_->FirstPage(), 1, PageUpDn->maximum()));
    SBResize();
}

void DataPreviewFrame::UpdatePageSelector()
{
    // There is never less than one page, so the spin box range stays 1..n.
    const int pages = std::max(source_ ? source_->PageCount() : 1, 1);
    PageUpDn->setMaximum(pages);
    PageLabel->setText(QStringLiteral("of %1").arg(pages));
}

int DataPreviewFrame::CurrentPage() const
{
    return PageUpDn->value();
}

WinRect DataPreviewFrame::PrinterPageRect() const
{
    const WinRect paper = PaperRect(Metrics(), source_ && source_->Landscape());
    return WinRect(0, 0, paper.width(), paper.height());
}

PageFrame DataPreviewFrame::Frame() const
{
    return DataPageFrame(Metrics(), source_ && source_->Landscape());
}

void DataPreviewFrame::DrawFramedPage(QPainter &painter, WinCanvas &canvas, const PageFrame &frame, bool printing,
                                      int page)
{
    // Not save and restore: the canvas keeps the pen it set on the painter.
    const QTransform kept = painter.transform();
    // The frame's mapping is composed with the preview's scaling rather than replacing it.
    painter.setTransform(frame.toPrinter(), true);
    source_->DrawPage(canvas, frame.paperInLayout(), printing, page);
    painter.setTransform(kept);
}

void DataPreviewFrame::PaintPage(QPainter &painter)
{
    if (!source_)
        return;
    const PrinterMetrics m = Metrics();
    const PageFrame frame = Frame();
    // From the paper's corner to the printable area's, where pages start.
    painter.translate(-frame.Paper.Left, -frame.Paper.Top);
    PainterCanvas canvas(painter, m.PpiX, m.PpiY, TextMeasure::Font);
    DrawFramedPage(painter, canvas, frame, false, CurrentPage());
    // The shift is undone so the caller's transform is as it was before.
    painter.translate(frame.Paper.Left, frame.Paper.Top);
}

bool DataPreviewFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == PagePnl && event->type() == QEvent::Paint) {
        QPainter painter(PagePnl);
        painter.fillRect(PagePnl->rect(), Qt::white);
        const WinRect page = PrinterPageRect();
        if (!page.isEmpty()) {
            // The page in printer pixels stretched onto the panel.
            painter.scale(qreal(PagePnl->width()) / page.width(), qreal(PagePnl->height()) / page.height());
            PaintPage(painter);
            if (source_) {
                const PageFrame frame = Frame();
                painter.translate(-frame.Paper.Left, -frame.Paper.Top);
                DrawMarginGuide(painter, frame);
            }
        }
        // The page is redrawn every 40 ms while the source reports it is still preparing, because
        // each paint schedules the next.
        if (source_ && source_->PageStillPreparing())
            QTimer::singleShot(PreparingRepaintMs, PagePnl, qOverload<>(&QWidget::update));
        // The event is consumed, so the panel's own painting does not cover the page.
        return true;
    }
    // The resize is not consumed, so the viewport still handles it normally.
    if (watched == SB->viewport() && event->type() == QEvent::Resize)
        SBResize();
    return QDialog::eventFilter(watched, event);
}

void DataPreviewFrame::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    SBResize();
}

void DataPreviewFrame::SBResize()
{
    // A resize can arrive before the constructor has built the scroll area.
    if (!SB)
        return;
    // The whole sheet fits without scroll bars; 10 pixels stay free around it.
    const QSize fitted = FittedPanel(PageRect, SB->maximumViewportSize() - QSize(20, 20));
    // The scroll box places the panel: centred while it fits.
    if (ZoomBtn->isChecked()) {
        // The zoomed panel leaves the scroll positions as they are. Only the fitted view is
        // returned to the top-left.
        PagePnl->resize(ZoomedPanel(PageRect, fitted));
        return;
    }
    PagePnl->resize(fitted);
    SB->horizontalScrollBar()->setValue(0);
    SB->verticalScrollBar()->setValue(0);
}

void DataPreviewFrame::ZoomBtnClick()
{
    SBResize();
    PagePnl->update();
}

void DataPreviewFrame::PageUpDnValueChanged()
{
    PagePnl->update();
}

void DataPreviewFrame::CloseBtnClick()
{
    reject();
}

void DataPreviewFrame::SpeedButton1Click()
{
    const TitleAsker &asker = installedTitleAsker();
    const std::optional<QString> text = asker ? asker(this, Title) : AskTitle(this, Title);
    // Cancel or an unchanged title ends the handler without a repaint.
    if (!text || *text == Title)
        return;
    Title = *text;
    PagePnl->update();
}

void DataPreviewFrame::PrintBtnClick()
{
    PrinterService &service = PrinterService::instance();
    // Nothing prints without a source, or when the service refuses because it is busy.
    if (!source_ || service.refuseWhenBusy())
        return;
    const int pages = std::max(source_->PageCount(), 1);
    PrintRequest request;
    request.maxPage = pages;
    request.toPage = pages;
    // Range and current-page choices are offered only for more than one page. With 3 pages, the
    // dialog spans pages 1 to 3 and starts from the page shown.
    request.allowRange = request.allowCurrentPage = pages > 1;
    request.currentPage = CurrentPage();
    NamePrintout(service.printer(), PrintoutKind);
    const std::optional<PrintChoice> choice = CurrentPrintDialog().execute(service.printer(), request, this);
    if (choice) {
        // The frame is taken after the dialog, so it follows the printer chosen there. The lambda
        // holds its own copy and draws each sheet as the preview draws a page.
        const PageFrame frame = Frame();
        service.printSheets(source_->Landscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                            SheetOrder(choice->first, choice->last, choice->copies, choice->collate),
                            [this, frame](QPainter &painter, WinCanvas &canvas, int sheet) {
                                DrawFramedPage(painter, canvas, frame, true, sheet);
                            });
    }
    // The dialog may have changed the printer or its paper.
    PageRect = ScreenPageRect(Metrics(), source_->Landscape());
    UpdatePageSelector();
    SBResize();
    PagePnl->update();
}
