/*
 * Previews and prints an information page. The constructor builds the toolbar and a scroll box
 * holding a white panel, lays the viewer's document out with a DocumentPager at the shared
 * printer's metrics, and shows page 0. The paint box PB is drawn through the event filter, with
 * the whole paper scaled onto it and the margins marked. Any resize of the dialog or scroll box
 * sizes the panel again through PaperPanelSize. Printing lays the document out again when the
 * print dialog changed the paper, prints the clamped range sheet by sheet, and closes the preview
 * when that succeeds.
 */
#include "common/print/uPrintPreview.h"

#include "common/controls/ToolbarIcons.h"
#include "common/frame/CentreOnOwner.h"
#include "common/frame/FrameBounds.h"
#include "common/frame/MainFrame.h"
#include "common/info/InfoViewer.h"
#include "common/print/MarginGuide.h"
#include "common/print/PrintoutName.h"
#include "platform/widgets/PrinterService.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int MinimumButtonWidth = 70;
// Gaugeline's preview opens at this size (less where the screen is smaller):
// room for a whole A4 page fitted to the height.
const QSize DesignedSize(620, 760);

// A function-local static, so a runner once installed serves every later PrintInformationText
// until an empty function is set.
PrintPreviewRunner &installedRunner()
{
    static PrintPreviewRunner runner;
    return runner;
}

// Any difference in size, resolution, offsets or chosen margins means the laid-out pages no longer
// match the printer, and PrintBtnClick lays them out again.
bool samePaper(const PrinterMetrics &a, const PrinterMetrics &b)
{
    return a.PaperWidth == b.PaperWidth && a.PaperHeight == b.PaperHeight && a.PpiX == b.PpiX && a.PpiY == b.PpiY
        && a.OffX == b.OffX && a.OffY == b.OffY && a.ChosenMargins == b.ChosenMargins;
}

} // namespace

void SetPrintPreviewRunner(PrintPreviewRunner runner)
{
    installedRunner() = std::move(runner);
}

std::unique_ptr<TPrntPrevFrm> TPrntPrevFrm::CreateForViewer(QWidget *owner, InfoViewer &viewer)
{
    return std::unique_ptr<TPrntPrevFrm>(new TPrntPrevFrm(owner, viewer));
}

TPrntPrevFrm::TPrntPrevFrm(QWidget *owner, InfoViewer &viewer)
    : QDialog(owner), viewer_(viewer), bounds_(new FrameBoundsKeeper(*this))
{
    setWindowTitle(QStringLiteral("Print preview"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    resize(DesignedSize);
    CreateToolBar();
    CreatePagePanel();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(ScrollBox1, 1);

    // busyCursor_ makes ReleaseBusyCursor pop this override exactly once, whichever comes first:
    // the first show or the destructor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    busyCursor_ = true;
    // Order matters: PaginateDocument enables PrintBtn, which CreateToolBar made, and ShowPage
    // writes to CurPageLabel.
    PaginateDocument();
    ShowPage(CurPage);
    UpdatePageButtons();
}

TPrntPrevFrm::~TPrntPrevFrm()
{
    ReleaseBusyCursor();
}

void TPrntPrevFrm::CreateToolBar()
{
    ToolBar1 = new QToolBar(this);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar1->setIconSize(QSize(24, 24));
    CloseBtn = ToolBar1->addAction(ToolbarIcon24(1), QStringLiteral("Close"));
    PrevPageBtn = ToolBar1->addAction(ToolbarIcon24(2), QStringLiteral("Previous page"));
    NextPageBtn = ToolBar1->addAction(ToolbarIcon24(3), QStringLiteral("Next page"));
    ZoomBtn = ToolBar1->addAction(ToolbarIcon24(15), QStringLiteral("Zoom"));
    ZoomBtn->setCheckable(true);
    PrintBtn = ToolBar1->addAction(ToolbarIcon24(16), QStringLiteral("Print"));
    // Runs before the separator and label are added, so only the five buttons get the minimum
    // width.
    for (QAction *item : ToolBar1->actions())
        ToolBar1->widgetForAction(item)->setMinimumWidth(MinimumButtonWidth);
    ToolBar1->addSeparator();
    CurPageLabel = new QLabel(ToolBar1);
    CurPageLabel->setContentsMargins(6, 0, 6, 0);
    ToolBar1->addWidget(CurPageLabel);

    connect(CloseBtn, &QAction::triggered, this, &TPrntPrevFrm::CloseBtnClick);
    connect(PrevPageBtn, &QAction::triggered, this, &TPrntPrevFrm::PrevPageBtnClick);
    connect(NextPageBtn, &QAction::triggered, this, &TPrntPrevFrm::NextPageBtnClick);
    connect(ZoomBtn, &QAction::triggered, this, &TPrntPrevFrm::ZoomBtnClick);
    connect(PrintBtn, &QAction::triggered, this, &TPrntPrevFrm::PrintBtnClick);
}

void TPrntPrevFrm::CreatePagePanel()
{
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setBackgroundRole(QPalette::Dark);
    // The panel keeps the size ScrollBox1Resize gives it, so a zoomed panel can outgrow the
    // viewport and scroll.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->installEventFilter(this);

    PagePanel = new QWidget;
    // Its own background, not the scroll box's grey that it would inherit.
    PagePanel->setBackgroundRole(QPalette::Window);
    QPalette white = PagePanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    PagePanel->setPalette(white);
    PagePanel->setAutoFillBackground(true);
    PB = new QWidget(PagePanel);
    // PB's paint events are taken over in eventFilter and drawn by PBPaint.
    PB->installEventFilter(this);
    // The layout makes PB fill PagePanel, so resizing the panel resizes the paint box with it.
    auto *fill = new QVBoxLayout(PagePanel);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(PB);
    ScrollBox1->setWidget(PagePanel);
}

void TPrntPrevFrm::PaginateDocument()
{
    PrinterService &service = PrinterService::instance();
    const PrinterMetrics paper = service.metrics();
    // Text is measured on the printer itself. The resolver captures this, and the pager it goes
    // into is owned by the dialog.
    pager_ = std::make_unique<DocumentPager>(
        *viewer_.document(), [this](const QUrl &name) { return viewer_.resolveImage(name); }, service.printer(), paper);
    // Print is disabled when the pager laid out no pages: an empty document or paper metrics that
    // are not positive.
    PrintBtn->setEnabled(pager_->pageCount() > 0);
}

int TPrntPrevFrm::PageCount() const
{
    return pager_ ? pager_->pageCount() : 0;
}

void TPrntPrevFrm::ShowPage(int index)
{
    // index counts from 0; the label counts from 1.
    CurPageLabel->setText(QString::asprintf("Page %d of %d", index + 1, PageCount()));
    PB->update();
}

void TPrntPrevFrm::UpdatePageButtons()
{
    // With 3 pages and CurPage 2, Next is disabled and Previous enabled.
    NextPageBtn->setEnabled(CurPage + 1 < PageCount());
    PrevPageBtn->setEnabled(CurPage > 0);
}

void TPrntPrevFrm::PBPaint()
{
    QPainter painter(PB);
    // With no pager, or a page beyond the count, nothing is drawn and the panel stays white.
    if (!pager_ || CurPage >= PageCount())
        return;
    const PrinterMetrics &paper = pager_->paper();
    if (paper.PaperWidth <= 0 || paper.PaperHeight <= 0)
        return;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The whole paper, in printer pixels, stretched onto the paint box.
    painter.scale(qreal(PB->width()) / paper.PaperWidth, qreal(PB->height()) / paper.PaperHeight);
    pager_->drawPage(painter, CurPage);
    // Drawn after the page, so it lies on top, in the same printer-pixel mapping.
    DrawMarginGuide(painter, pager_->frame());
}

void TPrntPrevFrm::ScrollBox1Resize()
{
    if (!pager_)
        return;
    // maximumViewportSize is the room with no scroll bars, so the fitted size does not depend on
    // whether bars are showing.
    PagePanel->resize(PaperPanelSize(pager_->paper(), ScrollBox1->maximumViewportSize(), Zoom));
}

void TPrntPrevFrm::PrevPageBtnClick()
{
    if (CurPage > 0)
        --CurPage;
    UpdatePageButtons();
    ShowPage(CurPage);
}

void TPrntPrevFrm::NextPageBtnClick()
{
    if (CurPage < PageCount() - 1)
        ++CurPage;
    UpdatePageButtons();
    ShowPage(CurPage);
}

void TPrntPrevFrm::ZoomBtnClick()
{
    Zoom = ZoomBtn->isChecked();
    ScrollBox1Resize();
}

void TPrntPrevFrm::CloseBtnClick()
{
    // reject goes through done, which drops the pager.
    reject();
}

void TPrntPrevFrm::PrintBtnClick()
{
    PrinterService &service = PrinterService::instance();
    // Returns without printing when refuseWhenBusy reports true.
    if (!pager_ || service.refuseWhenBusy())
        return;
    PrintRequest request;
    request.minPage = 1;
    request.maxPage = PageCount();
    request.fromPage = 1;
    request.toPage = PageCount();
    request.allowRange = true;
    // Named before the dialog opens, so a PDF is offered under the printout's name.
    NamePrintout(service.printer(), QStringLiteral("Information text"));
    const std::optional<PrintChoice> choice = CurrentPrintDialog().execute(service.printer(), request, this);
    if (!choice)
        return;
    // The dialog may have chosen another printer, paper or resolution.
    if (!samePaper(pager_->paper(), service.metrics())) {
        PaginateDocument();
        // With 5 pages shrunk to 3, CurPage 4 becomes 2; with none, it becomes 0.
        CurPage = std::clamp(CurPage, 0, std::max(PageCount() - 1, 0));
    }
    bool printed = false;
    if (PageCount() > 0) {
        // A range is kept within the pages of the layout as it is now.
        const bool all = choice->range == PrintChoice::Range::All;
        // With 4 pages, a chosen range of 3 to 9 prints 3 to 4, and a first page of 0 becomes 1.
        // last never falls below first.
        const int first = all ? 1 : std::clamp(choice->first, 1, PageCount());
        const int last = all ? PageCount() : std::clamp(choice->last, first, PageCount());
        const PrinterMetrics paper = pager_->paper();
        printed = service.printSheets(service.printer().pageLayout().orientation(),
                                      SheetOrder(first, last, choice->copies, choice->collate),
                                      [this, paper](QPainter &painter, WinCanvas &, int sheet) {
                                          // The painter starts at the printable area's corner.
                                          painter.save();
                                          // drawPage works from the paper's corner, but this
                                          // painter starts at the printable corner. With OffX 100,
                                          // paper x 100 lands on printable x 0. Sheets count from
                                          // 1, pages from 0.
                                          painter.translate(-paper.OffX, -paper.OffY);
                                          pager_->drawPage(painter, sheet - 1);
                                          painter.restore();
                                      });
    }
    // When printing fails or there are no pages, the preview stays open and is refreshed, because
    // the pager may have been rebuilt.
    if (printed) {
        accept();
        return;
    }
    UpdatePageButtons();
    ShowPage(CurPage);
    ScrollBox1Resize();
}

void TPrntPrevFrm::FormShow()
{
    ReleaseBusyCursor();
}

void TPrntPrevFrm::FormClose()
{
    // After this, PageCount is 0, painting draws nothing and Print does nothing.
    pager_.reset();
}

// Every way of closing (accept, reject, the window's close button) ends here, so the pager is
// always released.
void TPrntPrevFrm::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TPrntPrevFrm::ReleaseBusyCursor()
{
    // Override cursors stack, so one is popped only if this dialog pushed it.
    if (busyCursor_)
        QApplication::restoreOverrideCursor();
    busyCursor_ = false;
}

void TPrntPrevFrm::SetWindowBounds(const WinRect &bounds)
{
    bounds_->apply(bounds);
}

WinRect TPrntPrevFrm::WindowBounds() const
{
    return bounds_->bounds();
}

void TPrntPrevFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    bounds_->shown();
    // Once shown, the viewport has its real size for fitting the panel.
    ScrollBox1Resize();
    FormShow();
}

void TPrntPrevFrm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    ScrollBox1Resize();
}

bool TPrntPrevFrm::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the event, so PB does no painting of its own.
    if (watched == PB && event->type() == QEvent::Paint) {
        PBPaint();
        return true;
    }
    // Resize events still go on to the base filter.
    if (watched == ScrollBox1 && event->type() == QEvent::Resize)
        ScrollBox1Resize();
    return QDialog::eventFilter(watched, event);
}

void PrintInformationText(InfoViewer &viewer, MainFrame &mainWindow, PreviewPlacement placement)
{
    const std::unique_ptr<TPrntPrevFrm> preview = TPrntPrevFrm::CreateForViewer(nullptr, viewer);
    // The window's bounds as far as they lie on its screen: a window larger
    // than a small screen would take the preview's buttons off it.
    const QRect screen = mainWindow.screen()->availableGeometry();
    // MainWindowBounds is cut to the screen's available area; any other placement gives a frame of
    // DesignedSize from CentredFrame on the main window.
    preview->SetWindowBounds(WinRect::fromQRect(placement == PreviewPlacement::MainWindowBounds
                                                    ? mainWindow.WindowBounds().toQRect().intersected(screen)
                                                    : CentredFrame(mainWindow, DesignedSize)));
    // An installed runner replaces exec. Either way the preview is destroyed on return.
    if (installedRunner())
        installedRunner()(*preview);
    else
        preview->exec();
}
