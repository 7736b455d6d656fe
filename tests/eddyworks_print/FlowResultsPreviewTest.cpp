/*
 * Tests the flow results print preview, TDataPrevFrm, on a synthetic study: StudyHost hands a
 * FlowGraph a list of sites, and Study sizes the graph, builds its statistics grid and draws it.
 * Each print test calls nextPdf to point PrinterService at a fresh PDF in a temporary folder. It
 * scripts the print dialog's answer, triggers the Print action, then reads the PDF back through
 * PdfProbe for page count, orientation, text and images. The last test drives the main window's
 * Print menu, capturing the preview through FlowPreviewShow::install instead of showing it. It
 * also replaces the name question with SetNameAsker, and clears both hooks at the end.
 */
#include "common/controls/SiteListBox.h"
#include "common/frame/ScreenWidth.h"
#include "common/frame/UserInfo.h"
#include "eddyworks/DataPreview.h"
#include "eddyworks/GeogMain.h"
#include "platform/ContentPaths.h"
#include "platform/SettingsStore.h"
#include "platform/WinCanvas.h"
#include "platform/widgets/PrinterService.h"
#include "rivermodel/widgets/FlowGraph.h"
#include "rivermodel/widgets/FlowSitesPage.h"
#include "tests/eddyworks/EddyworksTestWindow.h"
#include "tests/eddyworks_print/ChartAboveTable.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A study of n sites whose width grows and velocity falls downstream.
class StudyHost : public FlowGraphHost {
public:
    // Site i (counted from 0) lies at distance i+1, has width 2+i and one time 5+i, so n = 3 gives
    // widths 2, 3, 4 and times 5, 6, 7 for "Site 1" to "Site 3".
    explicit StudyHost(int n)
    {
        for (int i = 0; i < n; ++i) {
            auto site = std::make_unique<TRiverSite>();
            site->DistanceDownstream = float(i + 1);
            site->Width = float(2 + i);
            site->MarkerDistance = 10;
            site->AddTime(float(5 + i));
            sites.append(QStringLiteral("Site %1").arg(i + 1), std::move(site));
        }
    }
    // Each override hands out the host's own members, so the graph reads and changes this object's
    // sites and options directly.
    const SiteList &graphSites() const override { return sites; }
    const TCalcOptions &graphCalcOptions() const override { return options; }
    TGraphOptions &windowGraphOptions() override { return graphOptions; }
    // Applying options does nothing here, so a redraw has no side effect beyond the graph.
    void graphOptionsApplied() override {}

    SiteList sites;
    TCalcOptions options;
    TGraphOptions graphOptions;
};

struct Study {
    // The members are built in declaration order, so host and owner already exist when graph is
    // given references to them; they are destroyed in reverse, graph first.
    explicit Study(int n) : host(n), owner(new QWidget), graph(host, owner.get())
    {
        // The chart gets its size and the statistics grid is built before DrawGraph runs, so a
        // preview made from the study finds drawn axes; AxisTitlesMissingAboveTable reads the
        // first axis of each orientation.
        graph.Chart->resize(500, 500);
        graph.SetupStatGrid(400, owner->font());
        graph.DrawGraph(host.graphOptions);
    }
    StudyHost host;
    std::unique_ptr<QWidget> owner;
    FlowGraph graph;
};

// What a print command showed.
struct Opened {
    // These defaults stay until the install hook fills the whole struct from the preview it
    // caught.
    int kind = -1;
    int pages = 0;
    QString userName;
    WinRect bounds;
};

// The answer the scripted print dialog gives: pages 1 to last, with the given copies.
PrintChoice AllPages(int last, int copies = 1)
{
    PrintChoice choice;
    choice.first = 1;
    choice.last = last;
    choice.copies = copies;
    return choice;
}

} // namespace

class FlowResultsPreviewTest : public QObject {
    Q_OBJECT

private:
    // One folder holds every PDF the tests write; files_ numbers them so each print goes to a new
    // file, flow1.pdf, flow2.pdf and so on.
    QTemporaryDir folder_;
    int files_ = 0;

    // The counter is raised before use, so the first name is flow1.pdf. The page is reset to A4
    // portrait on every call, so one test's layout cannot carry into the next, and the check at
    // the end of the summary test starts from portrait.
    QString nextPdf()
    {
        const QString pdf = folder_.filePath(QStringLiteral("flow%1.pdf").arg(++files_));
        PrinterService::instance().usePdfFile(pdf);
        PrinterService::instance().printer().setPageSize(QPageSize(QPageSize::A4));
        PrinterService::instance().printer().setPageOrientation(QPageLayout::Portrait);
        return pdf;
    }

private slots:
    void initTestCase()
    {
        // Qt's test mode redirects the writable standard locations, so the program's settings and
        // data paths do not touch the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
    }

    void summaryOverTwoLandscapePages()
    {
        // The printer is set to A4 portrait before any preview is built; the file name returned
        // here goes unused.
        nextPdf();
        // The columns a page holds, from a one-site preview.
        Study probe(1);
        TDataPrevFrm one(probe.host, probe.graph, FlowResultsPreview::SummaryKind, 0);
        int C = 0;
        {
            // The 1x1 image exists only to give the painter a device for measuring text. The
            // canvas reports 600 by 600, and ColumnsPerPage counts how many site columns of the
            // one-site printout fit at that size.
            QImage scratch(1, 1, QImage::Format_ARGB32);
            QPainter painter(&scratch);
            PainterCanvas canvas(painter, 600, 600, TextMeasure::Font);
            C = ColumnsPerPage(canvas, one.printout());
        }

        // One site more than a page holds must spill onto exactly one more page; with C = 8, nine
        // sites leave Site 9 alone on page 2.
        Study study(C + 1);
        TDataPrevFrm preview(study.host, study.graph, FlowResultsPreview::SummaryKind, 0);
        QCOMPARE(preview.PageUpDn->maximum(), 2);
        QCOMPARE(preview.PageLabel->text(), QStringLiteral("of 2"));
        QCOMPARE(preview.CurrentPage(), 1);
        preview.Title = QStringLiteral("Test");
        preview.UserName = QStringLiteral("ann");
        const QString pdf = nextPdf();
        ScriptedPrintDialog dialog;
        // The file typed into the dialog: the printer names it after the printout.
        dialog.onPrinter = [pdf](QPrinter &printer) { printer.setOutputFileName(pdf); };
        dialog.push(AllPages(2));
        preview.PrintBtn->trigger();
        QCOMPARE(PdfProbe::pageCount(pdf), 2);
        // Both pages print landscape although the printer was set to portrait, and each repeats
        // the title, the user name and the table heading.
        for (int page : {1, 2}) {
            QCOMPARE(PdfProbe::orientation(pdf, page), QStringLiteral("landscape"));
            QVERIFY(PdfProbe::text(pdf, page).contains(QStringLiteral("Test")));
            QVERIFY(PdfProbe::text(pdf, page).contains(QStringLiteral("ann")));
            QVERIFY(PdfProbe::text(pdf, page).contains(QStringLiteral("Site number")));
        }
        const QString second = PdfProbe::text(pdf, 2);
        QVERIFY(second.contains(QString::number(C + 1)));
        // The word boundaries keep C from matching inside a longer number (8 inside 18), so this
        // shows the split fell between site C and site C+1.
        QVERIFY(!second.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(C))));
        // Printing leaves the printer's own orientation as it was.
        QCOMPARE(PrinterService::instance().printer().pageLayout().orientation(), QPageLayout::Portrait);
    }

    void graphPageIsVectors()
    {
        Study study(6);
        TDataPrevFrm preview(study.host, study.graph, FlowResultsPreview::GraphKind, 0);
        QCOMPARE(preview.PageUpDn->maximum(), 1);
        const QString pdf = nextPdf();
        ScriptedPrintDialog dialog;
        // The file typed into the dialog: the printer names it after the printout.
        dialog.onPrinter = [pdf](QPrinter &printer) { printer.setOutputFileName(pdf); };
        dialog.push(AllPages(1));
        preview.PrintBtn->trigger();
        // With a single page the dialog is asked to offer no page range.
        QCOMPARE(dialog.requests().at(0).allowRange, false);
        QCOMPARE(PdfProbe::pageCount(pdf), 1);
        QCOMPARE(PdfProbe::orientation(pdf, 1), QStringLiteral("portrait"));
        QCOMPARE(AxisTitlesMissingAboveTable(pdf, *study.graph.Chart), QStringList());
        QVERIFY(PdfProbe::text(pdf).contains(QStringLiteral("Spearman's rank")));
        // No raster images in the PDF, so the chart was printed as vectors.
        QVERIFY(PdfProbe::images(pdf).isEmpty());
    }

    void eddyworksCommandsOpenThePreviewOverTheWindow()
    {
        std::optional<Opened> opened;
        // The hook records the preview's kind, page count, user name and bounds instead of showing
        // it; opened stays empty when no preview was made.
        FlowPreviewShow::install([&opened](FlowResultsPreview &preview) {
            opened = Opened{preview.Kind, preview.PageUpDn->maximum(), preview.UserName, preview.WindowBounds()};
        });
        auto w = StartEddyworks();
        w->OpenProject(QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/eddyworks/golden.ew"));
        // No site is selected, and aboutToShow is emitted by hand so the menu updates its items
        // without opening.
        w->SitesPage->SectionLB->selectIndex(-1);
        emit w->Print1->aboutToShow();
        for (QAction *item :
             {w->Summaryofresults1, w->Graphandstatistics1, w->Dataforcurrentsite1, w->Dataforallsites1})
            QVERIFY2(!item->isEnabled(), qPrintable(item->text()));

        w->SitesPage->SectionLB->selectIndex(0);
        emit w->Print1->aboutToShow();
        QVERIFY(w->Summaryofresults1->isEnabled());
        QVERIFY(w->Graphandstatistics1->isEnabled());

        w->UserName = QStringLiteral("Ann");
        struct Case {
            QAction *item;
            int kind;
        };
        // Each case pairs a menu item with the preview kind it must open: 0 for the summary, 1 for
        // the graph. opened is reset first so a capture from the previous round cannot pass.
        for (const Case c : {Case{w->Summaryofresults1, 0}, Case{w->Graphandstatistics1, 1}}) {
            opened.reset();
            c.item->trigger();
            QVERIFY(opened);
            QCOMPARE(opened->kind, c.kind);
            QCOMPARE(opened->pages, 1);
            QCOMPARE(opened->userName, QStringLiteral("Ann"));
            // The preview is placed over the main window's bounds.
            QCOMPARE(opened->bounds, w->WindowBounds());
        }

        // Without a name the command asks for one; Cancel ends it.
        w->UserName.clear();
        // An asker that returns no name acts as Cancel, so no preview is made.
        SetNameAsker([](const QWidget *) { return std::optional<QString>(); });
        opened.reset();
        w->Summaryofresults1->trigger();
        QVERIFY(!opened);
        SetNameAsker([](const QWidget *) { return std::optional<QString>(QStringLiteral("Bo")); });
        w->Summaryofresults1->trigger();
        QVERIFY(opened);
        QCOMPARE(opened->userName, QStringLiteral("Bo"));
        // Both hooks are cleared so later code gets the normal name question and preview display.
        SetNameAsker({});
        FlowPreviewShow::install({});
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(FlowResultsPreviewTest)
#include "FlowResultsPreviewTest.moc"
