// tidemark-inspect print: a printout of one of the four programs, made the
// way a user makes it (the program's main window opens the study, the site is
// chosen in the site list, the print menu's item opens the preview and the
// preview's Print button prints every page) and written to a PDF file, all
// off screen. The print dialog is answered with "all pages, one copy".
#include "tools/inspect/Inspect.h"

#include "bedloadmodel/widgets/QbS_DataPreview.h"
#include "common/controls/SiteListBox.h"
#include "common/frame/MainFrame.h"
#include "common/frame/UserInfo.h"
#include "common/info/InfoViewer.h"
#include "common/info/InformationPage.h"
#include "common/print/DataPreviewFrame.h"
#include "common/print/uPrintPreview.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/PrinterService.h"
#include "rivermodel/widgets/FlowResultsPreview.h"
#include "siftwell/QbA_DataPreview.h"

#include "Gravelon/BedLoad.h"
#include "eddyworks/GeogMain.h"
#include "gaugeline/DataMain.h"
#include "siftwell/QbMain.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMarginsF>
#include <QMenu>
#include <QPageSize>
#include <QPrinter>
#include <QScreen>

#include <map>
#include <memory>
#include <optional>

namespace {

struct Program {
    // Joined to the programs directory to set the program folder.
    const char *folder;
    // Passed to the window's FormCreate as its argument.
    const char *argument;
    std::unique_ptr<MainFrame> (*make)();
    // The print menu's item of each printout the program has.
    std::map<QString, QString> items;
};

template <class Window> std::unique_ptr<MainFrame> Make()
{
    return std::make_unique<Window>();
}

const std::map<QString, Program> &Programs()
{
    // Built once on the first call; the keys are the command's program argument, and each item
    // maps a printout name to the exact menu text that PrintItem looks for.
    static const std::map<QString, Program> programs{
        {QStringLiteral("eddyworks"),
         {"Eddyworks",
          "eddyworks",
          Make<TGMainFrm>,
          {{QStringLiteral("summary"), QStringLiteral("Summary of results")},
           {QStringLiteral("graph"), QStringLiteral("Graph and statistics")},
           {QStringLiteral("site"), QStringLiteral("Data for current site")},
           {QStringLiteral("sites"), QStringLiteral("Data for all sites")}}}},
        {QStringLiteral("gaugeline"),
         {"Gaugeline",
          "gaugeline",
          Make<TDataMainFrm>,
          {{QStringLiteral("summary"), QStringLiteral("Summary of results")},
           {QStringLiteral("graph"), QStringLiteral("Graph and statistics")},
           {QStringLiteral("sites"), QStringLiteral("Data for sites")}}}},
        {QStringLiteral("gravelon"),
         {"Gravelon",
          "gravelon",
          Make<TGravelonFrm>,
          {{QStringLiteral("site"), QStringLiteral("Data for current site")},
           {QStringLiteral("sites"), QStringLiteral("Data for all sites")},
           {QStringLiteral("summary-data"), QStringLiteral("Summary data")}}}},
        {QStringLiteral("siftwell"),
         {"Siftwell",
          "siftwell",
          Make<TQbMainFrm>,
          {{QStringLiteral("site"), QStringLiteral("Data for current site")},
           {QStringLiteral("sites"), QStringLiteral("Data for all sites")},
           {QStringLiteral("summary-data"), QStringLiteral("Summary data")}}}},
    };
    return programs;
}

struct Options {
    // Points into the static map from Programs(), so it stays valid for the whole run.
    const Program *program = nullptr;
    QString study;
    QString printout;
    QString infoPage;
    QString pdf;
    // Counted from 1, as in the site list.
    int site = 1;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    std::optional<QMarginsF> margins; // millimetres
    QString preview;                  // the first page as the preview shows it
};

// "L,T,R,B" in millimetres.
QMarginsF ParseMargins(const QString &value)
{
    // "10,15,10,15" gives left 10, top 15, right 10 and bottom 15 millimetres.
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != 4)
        throw UsageError();
    double mm[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        mm[i] = parts[i].toDouble(&ok);
        if (!ok)
            throw UsageError();
    }
    return QMarginsF(mm[0], mm[1], mm[2], mm[3]);
}

Options ParseOptions(const QStringList &args)
{
    // Program, study and printout are required, and the program must be one of the map's keys.
    if (args.size() < 3 || !Programs().count(args[0]))
        throw UsageError();
    Options o;
    o.program = &Programs().at(args[0]);
    o.study = args[1];
    o.printout = args[2];
    int next = 3;
    // info takes a page name as its next argument, which must not look like an option.
    if (o.printout == QLatin1String("info")) {
        if (args.size() <= next || args[next].startsWith(QLatin1String("--")))
            throw UsageError();
        o.infoPage = args[next++];
    } else if (!o.program->items.count(o.printout)) {
        throw UsageError();
    }
    // The remaining options pair with a value, so the loop steps by two.
    for (; next < args.size(); next += 2) {
        if (next + 1 >= args.size())
            throw UsageError();
        const QString &value = args[next + 1];
        if (args[next] == QLatin1String("--pdf"))
            o.pdf = value;
        else if (args[next] == QLatin1String("--site") && (o.site = ArgInt(args, next + 1)) >= 1)
            continue;
        else if (args[next] == QLatin1String("--page-size") && value == QLatin1String("a4"))
            o.pageSize = QPageSize(QPageSize::A4);
        else if (args[next] == QLatin1String("--page-size") && value == QLatin1String("letter"))
            o.pageSize = QPageSize(QPageSize::Letter);
        else if (args[next] == QLatin1String("--margins"))
            o.margins = ParseMargins(value);
        else if (args[next] == QLatin1String("--preview") && !value.isEmpty())
            o.preview = value;
        else
            throw UsageError();
    }
    // --pdf is the only option that must be given.
    if (o.pdf.isEmpty())
        throw UsageError();
    return o;
}

// Errors the window reports (a study it refuses) end the run; questions get
// the answer Esc gives.
class RecordingPrompter : public Prompter {
public:
    MsgAnswer ask(MsgType type, const QString &text, MsgButtons buttons) override
    {
        // Errors and warnings are kept with carriage returns turned into newlines; every message,
        // errors included, gets the Esc answer, so no prompt stops the run.
        if (type == MsgType::Error || type == MsgType::Warning)
            errors << QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return EscapeAnswer(buttons);
    }
    QStringList errors;
};

// The print dialog answered with every page, once, to the PDF file asked for.
class AllPagesDialog : public PrintDialogPort {
public:
    explicit AllPagesDialog(const QString &pdf) : pdf_(pdf) {}
    // Sends the output to the PDF, records maxPage as the page count and chooses the full range
    // from minPage to maxPage.
    std::optional<PrintChoice> execute(QPrinter &printer, const PrintRequest &request, QWidget *) override
    {
        printer.setOutputFileName(pdf_);
        pages = request.maxPage;
        PrintChoice choice;
        choice.first = request.minPage;
        choice.last = request.maxPage;
        return choice;
    }
    // Read by the preview runners after the Print button has run this dialog.
    int pages = 0;

private:
    QString pdf_;
};

// Filled in by a preview runner; it stays unset when no preview printed.
struct Printed {
    int pages = 0;
    bool landscape = false;
};

// The first page as the preview shows it, at its fitted zoom on the screen.
void SavePreview(QDialog &preview, QWidget &page, const QString &file)
{
    if (file.isEmpty())
        return;
    // Showing the preview and processing events lays it out, so the grab captures the page at its
    // fitted zoom.
    preview.show();
    QApplication::processEvents();
    if (!page.grab().save(file))
        throw InputError(QStringLiteral("cannot write %1").arg(file).toStdString());
}

// Runs the previews that the print commands open: each prints at once.
void InstallPreviewRunners(AllPagesDialog &dialog, std::optional<Printed> &printed, const QString &previewFile)
{
    // dialog and printed are captured by reference; both belong to PrintCommand and outlive the
    // trigger that runs these previews. previewFile is copied.
    const auto dataPreview = [&dialog, &printed, previewFile](DataPreviewFrame &preview) {
        SavePreview(preview, *preview.PagePnl, previewFile);
        preview.PrintBtnClick();
        const WinRect page = preview.PrinterPageRect();
        // Orientation is taken from the printer page rectangle: wider than tall counts as
        // landscape.
        printed = Printed{dialog.pages, page.width() > page.height()};
    };
    // The same runner serves the flow results preview, the general data preview and the modal
    // TQbA_DataPrevFrm preview.
    FlowPreviewShow::install(dataPreview);
    SetPreviewRunner(PreviewRunner(dataPreview));
    SetPreviewRunner(ModalPreview<TQbA_DataPrevFrm>::Runner(dataPreview));
    SetPrintPreviewRunner([&dialog, &printed, previewFile](TPrntPrevFrm &preview) {
        SavePreview(preview, *preview.PB, previewFile);
        preview.PrintBtnClick();
        // This preview's orientation is read from the shared printer's page layout.
        printed = Printed{dialog.pages,
                          PrinterService::instance().printer().pageLayout().orientation() == QPageLayout::Landscape};
    });
}

QMenu *PrintMenu(MainFrame &window)
{
    // Picks the first menu whose title, with '&' accelerators removed, starts with "Print".
    for (QMenu *menu : window.findChildren<QMenu *>())
        if (menu->title().remove(QLatin1Char('&')).startsWith(QLatin1String("Print")))
            return menu;
    throw InputError("the window has no print menu");
}

// The print menu's item whose text is caption, or (for the information
// text) contains it; the menu has just been opened, so it is enabled as a
// user would find it.
QAction *PrintItem(MainFrame &window, const QString &caption, bool contains)
{
    QMenu *menu = PrintMenu(window);
    // Emitting aboutToShow lets the menu set its items' enabled state, as opening it would, before
    // they are checked.
    emit menu->aboutToShow();
    for (QAction *item : menu->actions()) {
        const QString text = item->text().remove(QLatin1Char('&'));
        // Captions are compared with '&' removed: exact and case-sensitive for named printouts, a
        // case-insensitive substring for the information text.
        if (contains ? text.contains(caption, Qt::CaseInsensitive) : text == caption) {
            if (!item->isEnabled())
                throw InputError(
                    QStringLiteral("\"%1\" is not offered for this study and site").arg(text).toStdString());
            return item;
        }
    }
    throw InputError(QStringLiteral("the print menu has no \"%1\"").arg(caption).toStdString());
}

void ChooseSite(MainFrame &window, int site)
{
    SiteListBox *list = window.findChild<SiteListBox *>();
    // Without a site list, or with an empty one, the site option is ignored.
    if (!list || list->count() == 0)
        return;
    if (site > list->count())
        throw InputError(QStringLiteral("the study has %1 sites").arg(list->count()).toStdString());
    // --site 3 selects index 2, and siteClicked is emitted as a user's click would.
    list->selectIndex(site - 1);
    emit list->siteClicked();
}

void ShowInformationPage(MainFrame &window, const QString &page)
{
    InformationPage *info = window.findChild<InformationPage *>();
    if (!info)
        throw InputError("the window has no information page");
    // A page named without a folder is one of the program's own.
    const QString file = QFileInfo::exists(page) ? QFileInfo(page).absoluteFilePath()
                                                 : ContentPaths::programFolder() + QStringLiteral("/HTML/") + page;
    info->LoadPage(file);
    // An empty current file after loading means the page could not be shown.
    if (info->Viewer->currentFile().isEmpty())
        throw InputError(QStringLiteral("cannot show the information page %1").arg(page).toStdString());
}

std::unique_ptr<QApplication> OffscreenApplication()
{
    // Another platform would show the windows; an offscreen one with its own
    // settings (a screen size, say) is kept.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because the application keeps referring to argc and argv for as long as it exists.
    static int argc = 1;
    static char name[] = "tidemark-inspect";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

void PrintCommand(const QStringList &args)
{
    const Options o = ParseOptions(args);
    const std::unique_ptr<QApplication> app = OffscreenApplication();
    RecordingPrompter prompter;
    // The prompter is set before the window is made, so every message the window raises is
    // recorded; it and the dialog are cleared again before they go out of scope.
    SetPrompter(&prompter);
    // Any request for a name gets this fixed answer, so no dialog waits for input.
    SetNameAsker([](const QWidget *) { return std::optional<QString>(QStringLiteral("Tidemark")); });
    ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/") + QLatin1String(o.program->folder));

    PrinterService &service = PrinterService::instance();
    // Made absolute and given to both the printer service and the dialog, so both write the same
    // file.
    const QString pdf = QFileInfo(o.pdf).absoluteFilePath();
    service.usePdfFile(pdf);
    service.printer().setPageSize(o.pageSize);
    // Printing starts in portrait; a preview may change the orientation, which the runners record
    // in printed.
    service.printer().setPageOrientation(QPageLayout::Portrait);
    if (o.margins) {
        // chooseMargins returns a refusal text, which is empty when the margins are accepted.
        const QString refused = service.chooseMargins(*o.margins);
        if (!refused.isEmpty())
            throw InputError(QString(refused).replace(QLatin1Char('\r'), QLatin1Char('\n')).toStdString());
    }
    AllPagesDialog dialog(pdf);
    SetPrintDialog(&dialog);
    std::optional<Printed> printed;
    // Installed before the window exists, because triggering a print item runs the preview and
    // prints before trigger() returns.
    InstallPreviewRunners(dialog, printed, o.preview);

    const std::unique_ptr<MainFrame> window = o.program->make();
    // The window keeps its settings in memory rather than in the stored user settings.
    window->UseSettingsStore(std::make_unique<MemorySettingsStore>());
    // The window fills the screen's work area, as a maximised window does.
    window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window->FormCreate({QLatin1String(o.program->argument)});
    window->show();
    // "-" opens no study, so the printout comes from the window's starting state.
    if (o.study != QLatin1String("-")) {
        window->openNamedProject(o.study);
        if (!prompter.errors.isEmpty())
            throw InputError(prompter.errors.join(QLatin1Char('\n')).toStdString());
    }
    ChooseSite(*window, o.site);
    // Processing events lets the window act on the site choice before the print menu is read.
    QApplication::processEvents();
    if (o.printout == QLatin1String("info")) {
        ShowInformationPage(*window, o.infoPage);
        if (!prompter.errors.isEmpty())
            throw InputError(prompter.errors.join(QLatin1Char('\n')).toStdString());
        PrintItem(*window, QStringLiteral("Information text"), true)->trigger();
    } else {
        PrintItem(*window, o.program->items.at(o.printout), false)->trigger();
    }
    SetPrintDialog(nullptr);
    SetPrompter(nullptr);
    // printed stays unset when no preview runner ran, and errors raised during printing also fail
    // the run.
    if (!printed || !prompter.errors.isEmpty())
        throw InputError(("nothing was printed\n" + prompter.errors.join(QLatin1Char('\n'))).toStdString());

    // The paper comes from the chosen page size and is swapped when landscape, so A4 prints as 210
    // by 297, or as 297 by 210 when landscape.
    QSizeF paper = o.pageSize.size(QPageSize::Millimeter);
    if (printed->landscape)
        paper.transpose();
    PrintRow({QStringLiteral("page"), QStringLiteral("width_mm"), QStringLiteral("height_mm"),
              QStringLiteral("orientation")});
    // One row per page, all with the same paper size and orientation.
    for (int page = 1; page <= printed->pages; ++page)
        PrintRow({QString::number(page), Real(paper.width(), 5), Real(paper.height(), 5),
                  printed->landscape ? QStringLiteral("landscape") : QStringLiteral("portrait")});
}

const InspectRegistration registration(
    "print",
    "print eddyworks|gaugeline|gravelon|siftwell STUDY|- (info PAGE.htm|summary|graph|site|sites|summary-data) "
    "--pdf OUT [--site N] [--page-size a4|letter] [--margins L,T,R,B] [--preview OUT.png]",
    PrintCommand);

} // namespace
