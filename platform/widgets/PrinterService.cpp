/*
 * Keeps one QPrinter for the process and runs each print job on it. printSheets sets the job's
 * orientation, resets the printer's own margins through metrics and sends the sheets either to a
 * queue through a QPainter or to a PDF built in memory and written whole. It then restores the
 * orientation and reports any failure through the prompter. CurrentPrintDialog is Qt's dialog
 * unless another one, such as a ScriptedPrintDialog, has been installed. Margins chosen in Print
 * Setup are kept apart from the printer and reach the page routines only through metrics.
 */
#include "platform/widgets/PrinterService.h"

#include "platform/BinStream.h"
#include "platform/Prompter.h"
#include "platform/WholeFile.h"
#include "platform/WinCanvas.h"
#include "platform/widgets/PrintSetupDialog.h"

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace {

// Dots per inch of the PDF printer, set each time PDF output is chosen.
constexpr int PdfResolution = 600;

class QtPrintDialog : public PrintDialogPort {
public:
    std::optional<PrintChoice> execute(QPrinter &printer, const PrintRequest &request, QWidget *parent) override
    {
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(request.minPage, request.maxPage);
        dialog.setFromTo(request.fromPage, request.toPage);
        QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile
            | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize;
        if (request.allowRange)
            options |= QAbstractPrintDialog::PrintPageRange;
        if (request.allowCurrentPage)
            options |= QAbstractPrintDialog::PrintCurrentPage;
        dialog.setOptions(options);
        // Each dialog opens on all pages, whatever range was chosen the time before.
        dialog.setPrintRange(QAbstractPrintDialog::AllPages);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        PrintChoice choice;
        // All pages is the fallback: with minPage 1 and maxPage 12, the choice is 1..12 unless
        // another range was picked.
        choice.first = request.minPage;
        choice.last = request.maxPage;
        if (dialog.printRange() == QAbstractPrintDialog::CurrentPage) {
            choice.range = PrintChoice::Range::CurrentPage;
            choice.first = choice.last = request.currentPage;
        } else if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
            choice.range = PrintChoice::Range::Pages;
            // A typed range is clamped into the request's pages, so 0 to 20 with pages 1..12
            // becomes 1..12.
            choice.first = std::max(dialog.fromPage(), request.minPage);
            choice.last = std::min(dialog.toPage(), request.maxPage);
        }
        // The copy count moves into the choice and the printer's own count is reset to 1, so the
        // program makes the copies and the printer does not multiply them again.
        choice.copies = std::max(printer.copyCount(), 1);
        choice.collate = printer.collateCopies();
        printer.setCopyCount(1);
        return choice;
    }
};

QtPrintDialog &QtDialog()
{
    static QtPrintDialog dialog;
    return dialog;
}

// The dialog set by SetPrintDialog; null means Qt's dialog.
PrintDialogPort *installedDialog = nullptr;

QPageSize LocaleDefaultPaper()
{
    const QLocale::MeasurementSystem system = QLocale().measurementSystem();
    // Only the US imperial system gets Letter; every other measurement system gets A4.
    return QPageSize(system == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

// Draws the sheets on a painter open on device, a new page between them;
// false when a new page could not be begun.
bool DrawSheets(QPagedPaintDevice &device, QPainter &painter, const std::vector<int> &sheets, const SheetRoutine &page)
{
    PainterCanvas canvas(painter, device.logicalDpiX(), device.logicalDpiY(), TextMeasure::Font);
    for (size_t i = 0; i < sheets.size(); ++i) {
        // newPage is called only between sheets, because begin already opened the first page:
        // three sheets call it twice.
        if (i > 0 && !device.newPage())
            return false;
        page(painter, canvas, sheets[i]);
    }
    return true;
}

// A job on a printer queue; the reason it failed, if it did.
std::optional<QString> PrintOnPrinter(QPrinter &printer, const std::vector<int> &sheets, const SheetRoutine &page)
{
    QPainter painter;
    bool ok = painter.begin(&printer);
    if (ok) {
        ok = DrawSheets(printer, painter, sheets, page);
        // A failed new page aborts the run, and the printer's state then reads Aborted.
        if (!ok)
            printer.abort();
        painter.end();
    }
    // A clean draw is not enough on its own: a printer left in the Error or Aborted state also
    // fails the job.
    if (ok && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted)
        return std::nullopt;
    return QStringLiteral("The printer did not accept the job.");
}

// A job to the printer's PDF file, drawn in memory with the printer's page
// and written whole. Qt's PDF engine writes straight into its file and does
// not notice a write that fails, so a full disk would leave an empty or cut
// file behind a job that seemed to succeed; a file written whole is either
// complete or not there, and an older file of the name stays as it was.
std::optional<QString> PrintToPdfFile(const QPrinter &printer, const std::vector<int> &sheets, const SheetRoutine &page)
{
    const QString fileName = printer.outputFileName();
    if (fileName.isEmpty())
        return QStringLiteral("No file name was given.");
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&bytes);
        // Resolution, page layout, PDF version, title and creator come from the printer, so the
        // file matches what the print dialog set.
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setPdfVersion(printer.pdfVersion());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        QPainter painter;
        if (!painter.begin(&writer))
            return QStringLiteral("The page could not be drawn.");
        const bool drawn = DrawSheets(writer, painter, sheets, page);
        painter.end();
        if (!drawn)
            return QStringLiteral("The page could not be drawn.");
    }
    try {
        WriteWholeFile(fileName, bytes.data());
    } catch (const EFileFormat &error) {
        // The message is the file name, "\r" and the reason; the name is given already.
        return error.message().mid(fileName.size() + 1);
    }
    return std::nullopt;
}

} // namespace

QString PrinterBusyText()
{
    return QStringLiteral("The printer is busy.\rTry again later.");
}

PrintDialogPort &CurrentPrintDialog()
{
    return installedDialog ? *installedDialog : static_cast<PrintDialogPort &>(QtDialog());
}

void SetPrintDialog(PrintDialogPort *dialog)
{
    installedDialog = dialog;
}

// Remembers the dialog installed before so that the destructor can put it back; nested scripted
// dialogs therefore have to be destroyed in the reverse order of their creation.
ScriptedPrintDialog::ScriptedPrintDialog() : previous_(installedDialog)
{
    SetPrintDialog(this);
}

ScriptedPrintDialog::~ScriptedPrintDialog()
{
    SetPrintDialog(previous_);
}

std::optional<PrintChoice> ScriptedPrintDialog::execute(QPrinter &printer, const PrintRequest &request, QWidget *)
{
    requests_.push_back(request);
    if (onPrinter)
        onPrinter(printer);
    // As with Qt's dialog, the printer's copy count is left at 1, even after the hook has run.
    printer.setCopyCount(1);
    if (answers_.empty())
        return std::nullopt;
    // Answers are given in the order they were pushed, one per call.
    const std::optional<PrintChoice> answer = answers_.front();
    answers_.pop_front();
    return answer;
}

PrinterService &PrinterService::instance()
{
    static PrinterService service;
    return service;
}

PrinterService::PrinterService() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // With no queue, the printer starts as PDF output on the locale's paper.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        usePdfOutput();
        printer_->setPageSize(LocaleDefaultPaper());
    }
}

PrinterService::~PrinterService() = default;

void PrinterService::usePdfOutput()
{
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setResolution(PdfResolution);
}

void PrinterService::usePdfFile(const QString &fileName)
{
    usePdfOutput();
    printer_->setOutputFileName(fileName);
}

PrinterMetrics PrinterService::metrics()
{
    QPrinter &p = *printer_;
    // The printer's own margins stay at its minimum, so painting starts at the
    // printable area's corner; the margins chosen in Print Setup are the page
    // routines' to keep. They cannot change while a job is being painted.
    if (!p.paintingActive()) {
        p.setFullPage(false);
        p.setPageMargins(minimumMargins(), QPageLayout::Millimeter);
    }
    // Both rectangles are in device pixels, and the offsets give where the printable area sits on
    // the paper: a page rect at (50, 60) on paper at (0, 0) gives OffX 50 and OffY 60.
    const QRect paper = p.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = p.pageRect(QPrinter::DevicePixel).toRect();
    PrinterMetrics m;
    m.PaperWidth = paper.width();
    m.PaperHeight = paper.height();
    m.W = page.width();
    m.H = page.height();
    m.PpiX = p.logicalDpiX();
    m.PpiY = p.logicalDpiY();
    m.OffX = page.left() - paper.left();
    m.OffY = page.top() - paper.top();
    m.Landscape = p.pageLayout().orientation() == QPageLayout::Landscape;
    // ChosenMargins is filled only once margins have been chosen, and each side is raised to the
    // printer's minimum.
    if (chosenMargins_)
        m.ChosenMargins = marginsInMillimetres();
    return m;
}

bool PrinterService::refuseWhenBusy()
{
    if (!busy_)
        return false;
    CurrentPrompter().inform(PrinterBusyText());
    return true;
}

void PrinterService::reportFailure(const QString &reason)
{
    // Names the file for PDF output and the queue otherwise; the reason follows after "\r".
    const QString target = printer_->outputFormat() == QPrinter::PdfFormat
        ? QStringLiteral("the file \"%1\"").arg(printer_->outputFileName())
        : QStringLiteral("the printer \"%1\"").arg(printer_->printerName());
    CurrentPrompter().error(QStringLiteral("Could not print to %1.\r%2").arg(target, reason));
}

bool PrinterService::printSheets(QPageLayout::Orientation orientation, const std::vector<int> &sheets,
                                 const SheetRoutine &page)
{
    if (refuseWhenBusy())
        return false;
    // With no sheets there is nothing to print, and the job counts as a success.
    if (sheets.empty())
        return true;
    QPrinter &p = *printer_;
    // The orientation from before the job is put back afterwards, so a job's orientation never
    // outlasts it.
    const QPageLayout::Orientation kept = p.pageLayout().orientation();
    // busy_ is set before the job runs, so a print request that arrives during the job is refused
    // by refuseWhenBusy.
    busy_ = true;
    p.setPageOrientation(orientation);
    // Called for its side effect: no painting is active yet, so the printer's own margins are
    // reset to the minimum for the new orientation.
    metrics();
    const std::optional<QString> failure = p.outputFormat() == QPrinter::PdfFormat ? PrintToPdfFile(p, sheets, page)
                                                                                   : PrintOnPrinter(p, sheets, page);
    p.setPageOrientation(kept);
    busy_ = false;
    if (failure)
        reportFailure(*failure);
    return !failure;
}

QMarginsF PrinterService::minimumMargins() const
{
    // The layout is a copy converted to millimetres, so the printer itself is left unchanged.
    QPageLayout layout = printer_->pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    return layout.minimumMargins();
}

QMarginsF PrinterService::marginsInMillimetres()
{
    const QMarginsF minimum = minimumMargins();
    // Until margins are chosen, the data printouts' 7 tenths of an inch.
    const QMarginsF chosen = chosenMargins_.value_or(QMarginsF(DataMarginMm, DataMarginMm, DataMarginMm, DataMarginMm));
    // Each side is raised to the printer's minimum on its own: a chosen left of 5 with a minimum
    // of 6.35 gives 6.35, while a chosen top of 20 stays 20.
    return QMarginsF(std::max(chosen.left(), minimum.left()), std::max(chosen.top(), minimum.top()),
                     std::max(chosen.right(), minimum.right()), std::max(chosen.bottom(), minimum.bottom()));
}

QString PrinterService::chooseMargins(const QMarginsF &millimetres)
{
    // Accepted margins are stored as given, not raised; marginsInMillimetres applies the minimum
    // when they are read.
    const QString problem = MarginProblem(millimetres);
    if (problem.isEmpty())
        chosenMargins_ = millimetres;
    return problem;
}

void PrinterService::setupDialog(QWidget *parent)
{
    // The margins the dialog opens with, and the ones its result is compared against after OK.
    const QMarginsF shown = marginsInMillimetres();
    PrintSetupDialog dialog(*printer_, shown, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.queue().isEmpty()) {
        usePdfOutput();
    } else {
        // Switching to NativeFormat takes the printer off PDF before the queue is named.
        printer_->setOutputFormat(QPrinter::NativeFormat);
        printer_->setPrinterName(dialog.queue());
    }
    printer_->setPageSize(dialog.paper());
    printer_->setPageOrientation(dialog.orientation());
    // Margins left as shown keep each printout's own default.
    if (chosenMargins_ || dialog.margins() != shown)
        chooseMargins(dialog.margins());
}
