#include "platform/widgets/PrinterService.h"

#include "platform/Prompter.h"
#include "platform/WinCanvas.h"
#include "platform/widgets/PrintSetupDialog.h"

#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace {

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
        dialog.setPrintRange(QAbstractPrintDialog::AllPages);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        PrintChoice choice;
        choice.first = request.minPage;
        choice.last = request.maxPage;
        if (dialog.printRange() == QAbstractPrintDialog::CurrentPage) {
            choice.range = PrintChoice::Range::CurrentPage;
            choice.first = choice.last = request.currentPage;
        } else if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
            choice.range = PrintChoice::Range::Pages;
            choice.first = std::max(dialog.fromPage(), request.minPage);
            choice.last = std::min(dialog.toPage(), request.maxPage);
        }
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

PrintDialogPort *installedDialog = nullptr;

QPageSize LocaleDefaultPaper()
{
    const QLocale::MeasurementSystem system = QLocale().measurementSystem();
    return QPageSize(system == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

// Why a PDF file cannot be written, as the file system says it.
QString FileFailureReason(const QString &fileName)
{
    if (fileName.isEmpty())
        return QStringLiteral("No file name was given.");
    QFile probe(fileName);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
        return probe.errorString();
    return QStringLiteral("The file could not be written.");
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
    printer.setCopyCount(1);
    if (answers_.empty())
        return std::nullopt;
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
    if (sheets.empty())
        return true;
    QPrinter &p = *printer_;
    const QPageLayout::Orientation kept = p.pageLayout().orientation();
    busy_ = true;
    p.setPageOrientation(orientation);
    metrics();
    QPainter painter;
    bool ok = painter.begin(&p);
    if (ok) {
        PainterCanvas canvas(painter, p.logicalDpiX(), p.logicalDpiY(), TextMeasure::Font);
        for (size_t i = 0; ok && i < sheets.size(); ++i) {
            if (i > 0)
                ok = p.newPage();
            if (ok)
                page(painter, canvas, sheets[i]);
        }
    }
    const bool began = painter.isActive();
    if (began && !ok)
        p.abort();
    if (began)
        painter.end();
    ok = ok && p.printerState() != QPrinter::Error && p.printerState() != QPrinter::Aborted;
    p.setPageOrientation(kept);
    busy_ = false;
    if (!ok) {
        const bool toFile = p.outputFormat() == QPrinter::PdfFormat;
        reportFailure(toFile && !began ? FileFailureReason(p.outputFileName())
                                       : QStringLiteral("The printer did not accept the job."));
    }
    return ok;
}

QMarginsF PrinterService::minimumMargins() const
{
    QPageLayout layout = printer_->pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    return layout.minimumMargins();
}

QMarginsF PrinterService::marginsInMillimetres()
{
    const QMarginsF minimum = minimumMargins();
    // Until margins are chosen, the data printouts' 7 tenths of an inch.
    const QMarginsF chosen = chosenMargins_.value_or(QMarginsF(DataMarginMm, DataMarginMm, DataMarginMm, DataMarginMm));
    return QMarginsF(std::max(chosen.left(), minimum.left()), std::max(chosen.top(), minimum.top()),
                     std::max(chosen.right(), minimum.right()), std::max(chosen.bottom(), minimum.bottom()));
}

QString PrinterService::chooseMargins(const QMarginsF &millimetres)
{
    const QString problem = MarginProblem(millimetres);
    if (problem.isEmpty())
        chosenMargins_ = millimetres;
    return problem;
}

void PrinterService::setupDialog(QWidget *parent)
{
    const QMarginsF shown = marginsInMillimetres();
    PrintSetupDialog dialog(*printer_, shown, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.queue().isEmpty()) {
        usePdfOutput();
    } else {
        printer_->setOutputFormat(QPrinter::NativeFormat);
        printer_->setPrinterName(dialog.queue());
    }
    printer_->setPageSize(dialog.paper());
    printer_->setPageOrientation(dialog.orientation());
    // Margins left as shown keep each printout's own default.
    if (chosenMargins_ || dialog.margins() != shown)
        chooseMargins(dialog.margins());
}
