#pragma once
// The printer of all later printing: one per process, shared by Print Setup,
// every print dialog and every printout of the program, so that a printer,
// paper or orientation chosen anywhere holds for the rest of the run.
//
// Printing to a PDF file is always possible: when the system has no printer
// queue, the PDF printer is the current one, and Qt's print dialog offers it
// as "Print to File (PDF)" beside the queues. So a print command never finds
// "no printer".
//
// Page routines draw in printer pixels on a WinCanvas; every printout goes
// through printSheets, which runs the job, reports a failure in an error box
// and always gives the printer its orientation back. A PDF file is written
// whole: one that cannot be written (a full disk, a folder gone or closed to
// the user) is reported with its reason and leaves no file behind.
#include "platform/PageGeometry.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;
class WinCanvas;

// What a print dialog offers.
struct PrintRequest {
    int minPage = 1;
    int maxPage = 1;
    int fromPage = 1;
    int toPage = 1;
    bool allowRange = false;       // a typed page range
    bool allowCurrentPage = false; // just the page shown
    int currentPage = 1;           // the page shown, for the current-page choice
};

// What the user chose: the pages resolved to first..last, with copies.
struct PrintChoice {
    enum class Range { All, CurrentPage, Pages };
    Range range = Range::All;
    int first = 1;
    int last = 1;
    int copies = 1;
    bool collate = true;
};

// The print dialog as the preview windows ask it. It works on the shared
// printer (which it may change) and leaves the printer's own copy count at 1:
// the programs make their copies themselves.
class PrintDialogPort {
public:
    virtual ~PrintDialogPort() = default;
    virtual std::optional<PrintChoice> execute(QPrinter &printer, const PrintRequest &request, QWidget *parent) = 0;
};

PrintDialogPort &CurrentPrintDialog();
// Installs a dialog for the process (not owned); nullptr restores Qt's.
void SetPrintDialog(PrintDialogPort *dialog);

// Answers print dialogs from a script without showing anything, and records
// the requests. An answer beyond the script is a cancel. Before answering it
// runs the optional printer hook (a test may point the PDF printer at a file,
// or change the paper, as a user would in the dialog).
class ScriptedPrintDialog : public PrintDialogPort {
public:
    ScriptedPrintDialog();
    ~ScriptedPrintDialog() override;
    std::optional<PrintChoice> execute(QPrinter &printer, const PrintRequest &request, QWidget *parent) override;

    void push(std::optional<PrintChoice> answer) { answers_.push_back(answer); }
    std::function<void(QPrinter &)> onPrinter;
    const std::vector<PrintRequest> &requests() const { return requests_; }

private:
    std::deque<std::optional<PrintChoice>> answers_;
    std::vector<PrintRequest> requests_;
    PrintDialogPort *previous_;
};

// Draws one sheet: the painter is open on the printer's page, the canvas
// paints through it at the printer's resolution; page is the page number.
using SheetRoutine = std::function<void(QPainter &painter, WinCanvas &canvas, int page)>;

class PrinterService {
public:
    static PrinterService &instance();
    ~PrinterService();

    QPrinter &printer() { return *printer_; }
    // The metrics of the printer as it is now, with the margins chosen in
    // Print Setup (never below the printer's minimum) once there are any.
    // Painting starts at the printable area's corner.
    PrinterMetrics metrics();
    bool busy() const { return busy_; }
    // "The printer is busy.\rTry again later." when a job runs; answers
    // whether the printer was busy.
    bool refuseWhenBusy();

    // One print job: sheets in the given order, each drawn by the routine, a
    // new page between sheets, the orientation given for the job and restored
    // afterwards. A job that cannot begin, ends in the printer's error state
    // or whose PDF file cannot be written is reported in an error box and
    // answers false.
    bool printSheets(QPageLayout::Orientation orientation, const std::vector<int> &sheets, const SheetRoutine &page);

    // Print Setup: printer, paper, orientation and margins, kept for the run.
    void setupDialog(QWidget *parent);
    // The margins in millimetres as Print Setup shows them: the chosen ones,
    // else the data printouts' default, never below the printer's minimum.
    QMarginsF marginsInMillimetres();
    // Margins for every later printout, as Print Setup sets them; refused
    // margins change nothing and answer why (MarginProblem), else empty.
    QString chooseMargins(const QMarginsF &millimetres);

    // Points the printer at a PDF file (tests and the no-queue case).
    void usePdfFile(const QString &fileName);

private:
    PrinterService();
    void usePdfOutput();
    QMarginsF minimumMargins() const;
    void reportFailure(const QString &reason);

    std::unique_ptr<QPrinter> printer_;
    std::optional<QMarginsF> chosenMargins_; // millimetres, from Print Setup
    bool busy_ = false;
};

// The message a second print request gets while a job runs.
QString PrinterBusyText();
