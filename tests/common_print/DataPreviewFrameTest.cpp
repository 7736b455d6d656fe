/*
 * Drives DataPreviewFrame with NumberedPages, a stub page source that writes its page number, the
 * frame's title and whether it is printing onto each page. The tests check how the page panel is
 * sized and zoomed in the scroll box, how the page selector follows the source, the title prompt
 * and the window bounds. For printing, a ScriptedPrintDialog answers the dialog, the printer
 * writes PDF files into a temporary folder, and SheetsIn and PdfProbe read back which sheets came
 * out and how.
 */
#include "common/print/DataPreviewFrame.h"
#include "common/print/PrintoutName.h"
#include "platform/Prompter.h"
#include "platform/WinCanvas.h"
#include "platform/widgets/PrinterService.h"
#include "tests/common_print/PdfProbe.h"
#include "tests/common_print/PrintScript.h"
#include "tests/platform/A4Metrics.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Pages that say which they are, with the title and the printing flag.
class NumberedPages : public PageSource {
public:
    // Keeps a reference to the frame so as to read its Title on every draw, so the frame must
    // outlive the pages.
    NumberedPages(DataPreviewFrame &frame, int pages, bool landscape)
        : frame_(frame), pages_(pages), landscape_(landscape)
    {}
    int PageCount() override { return pages_; }
    int FirstPage() override { return first; }
    bool Landscape() const override { return landscape_; }
    // Counts the draws and keeps the last rectangle for the tests, then writes the title and a
    // line such as "Sheet 2 paper", which the PDF checks search for.
    void DrawPage(WinCanvas &canvas, const WinRect &R, bool Printing, int page) override
    {
        ++drawn;
        lastRect = R;
        // The font height follows the canvas's vertical resolution, so the text keeps one physical
        // size on screen and on paper.
        canvas.Font.Height = -MulDivSafe(canvas.ppiY());
        if (!frame_.Title.isEmpty())
            canvas.textOut(R.Left + 400, R.Top + 400, frame_.Title);
        canvas.textOut(R.Left + 400, R.Top + 800,
                       QStringLiteral("Sheet %1 %2").arg(page).arg(Printing ? "paper" : "screen"));
    }
    // Plain integer division by six: 96 gives 16 and 600 gives 100.
    static int MulDivSafe(int ppi) { return ppi / 6; }

    int first = 1;
    int drawn = 0;
    WinRect lastRect;

private:
    DataPreviewFrame &frame_;
    int pages_;
    bool landscape_;
};

// Gives the frame's scroll box a client height of height pixels.
void setViewportHeight(DataPreviewFrame &frame, int height)
{
    // Changes the frame's height by the gap between wanted and current viewport height: a
    // 650-pixel viewport asked for 600 makes the frame 50 pixels shorter. The viewport follows
    // only once the layout runs, hence the waiting comparison.
    frame.resize(900, frame.height() + height - frame.SB->viewport()->height());
    QTRY_COMPARE(frame.SB->viewport()->height(), height);
}

} // namespace

Q_DECLARE_METATYPE(PrintChoice)

class DataPreviewFrameTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    int files_ = 0;

    // Gives each print its own file (out1.pdf, out2.pdf and so on) and points the printer service
    // at it.
    QString nextPdf()
    {
        const QString pdf = folder_.filePath(QStringLiteral("out%1.pdf").arg(++files_));
        PrinterService::instance().usePdfFile(pdf);
        return pdf;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
    }

    // With a 600-pixel viewport the A4 page of 794 by 1123 screen pixels is fitted as 410 by 580,
    // leaving 20 pixels. Zoom doubles that to 820 by 1160; zooming again returns to the fit and
    // scrolls back to the top.
    void panelFitsTheHeightOrShowsScreenSize()
    {
        DataPreviewFrame frame;
        NumberedPages pages(frame, 1, false);
        frame.UseMetrics(A4Offset100);
        frame.SetPageSource(&pages);
        frame.show();
        setViewportHeight(frame, 600);
        QCOMPARE(frame.PageRect, WinRect(0, 0, 794, 1123));
        QCOMPARE(frame.PagePnl->size(), QSize(410, 580));
        QCOMPARE(frame.SB->verticalScrollBar()->value(), 0);
        // Zoom doubles the fitted page while that is larger than the paper at
        // screen size.
        frame.ZoomBtn->trigger();
        QCOMPARE(frame.PagePnl->size(), QSize(820, 1160));
        frame.SB->verticalScrollBar()->setValue(200);
        frame.ZoomBtn->trigger();
        QCOMPARE(frame.PagePnl->size(), QSize(410, 580));
        QCOMPARE(frame.SB->verticalScrollBar()->value(), 0);
        // The page may be drawn only once events are processed, so the test waits. The rectangle
        // then spans the sheet's 4960 by 7016 units, starting 100 units up and left of the
        // printable area's corner.
        QTRY_VERIFY(pages.drawn > 0);
        // The whole sheet, from the corner of the printer's printable area.
        QCOMPARE(pages.lastRect, WinRect(-100, -100, 4860, 6916));
        // A small box zooms to the paper at screen size, a tall one (where the
        // fitted page is about screen size) still to twice the fitted page.
        setViewportHeight(frame, 300);
        // At 300 pixels the doubled fit is only 560 pixels tall, under the paper's 1123, so zoom
        // goes to screen size.
        frame.ZoomBtn->trigger();
        QCOMPARE(frame.PagePnl->size(), QSize(794, 1123));
        frame.ZoomBtn->trigger();
        setViewportHeight(frame, 900);
        // At 900 the fit is 622 by 880; doubled to 1244 by 1760 it exceeds screen size, so
        // doubling wins.
        QCOMPARE(frame.PagePnl->size(), QSize(622, 880));
        frame.ZoomBtn->trigger();
        QCOMPARE(frame.PagePnl->size(), QSize(1244, 1760));
    }

    // Four landscape pages starting at 3: the selector spans 1 to 4 and shows 3, and both the
    // screen and printer rectangles are A4 turned on its side.
    void pageSelectorFollowsTheSource()
    {
        DataPreviewFrame frame;
        NumberedPages pages(frame, 4, true);
        pages.first = 3;
        frame.UseMetrics(A4Offset100);
        frame.SetPageSource(&pages);
        QCOMPARE(frame.PageUpDn->maximum(), 4);
        QCOMPARE(frame.PageUpDn->minimum(), 1);
        QCOMPARE(frame.PageLabel->text(), QStringLiteral("of 4"));
        QCOMPARE(frame.CurrentPage(), 3);
        QCOMPARE(frame.PageRect, WinRect(0, 0, 1123, 794));
        QCOMPARE(frame.PrinterPageRect(), WinRect(0, 0, 7016, 4960));
    }

    // The whole sheet, portrait or landscape, fits the window at its fitted
    // zoom on small and large screens: no scroll bar.
    void sheetFitsTheWindowWithoutScrollBars_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("landscape");
        for (const QSize window : {QSize(800, 600), QSize(1280, 1024)})
            for (const bool landscape : {false, true})
                QTest::addRow("%dx%d %s", window.width(), window.height(), landscape ? "landscape" : "portrait")
                    << window << landscape;
    }

    // SetWindowBounds gives the window size that the frame lays itself out in. After the first
    // draw neither scroll bar may show, and the panel must lie wholly in the viewport.
    void sheetFitsTheWindowWithoutScrollBars()
    {
        QFETCH(QSize, window);
        QFETCH(bool, landscape);
        DataPreviewFrame frame;
        NumberedPages pages(frame, 1, landscape);
        frame.UseMetrics(A4Offset100);
        frame.SetPageSource(&pages);
        frame.SetWindowBounds(WinRect(0, 0, window.width(), window.height()));
        frame.show();
        QTRY_VERIFY(pages.drawn > 0);
        QVERIFY(!frame.SB->horizontalScrollBar()->isVisible());
        QVERIFY(!frame.SB->verticalScrollBar()->isVisible());
        QVERIFY(frame.SB->viewport()->rect().contains(frame.PagePnl->geometry()));
        // Fitted to the tighter side.
        const QSize room = frame.SB->viewport()->size() - frame.PagePnl->size();
        QVERIFY2(qMin(room.width(), room.height()) <= 21,
                 qPrintable(QStringLiteral("%1 x %2 left").arg(room.width()).arg(room.height())));
    }

    void titleInput()
    {
        DataPreviewFrame frame;
        NumberedPages pages(frame, 1, false);
        frame.UseMetrics(A4Offset100);
        frame.SetPageSource(&pages);
        frame.show();
        QTRY_VERIFY(pages.drawn > 0);
        QString shownCurrent;
        std::optional<QString> answer = QStringLiteral("River trip");
        // Stands in for the title prompt: it records the title it is shown and returns answer,
        // where an empty optional means the prompt was cancelled and the title stays.
        SetTitleAsker([&](QWidget *, const QString &current) {
            shownCurrent = current;
            return answer;
        });
        const int before = pages.drawn;
        frame.TitleBtn->trigger();
        QCOMPARE(frame.Title, QStringLiteral("River trip"));
        QTRY_VERIFY(pages.drawn > before);
        answer.reset();
        frame.TitleBtn->trigger();
        QCOMPARE(shownCurrent, QStringLiteral("River trip"));
        QCOMPARE(frame.Title, QStringLiteral("River trip"));
        // Puts back the default prompt, since this one refers to locals of this test.
        SetTitleAsker({});
    }

    // Until bounds are set, they are the primary screen's available geometry; bounds that are set
    // take effect once the frame is shown.
    void boundsAreTheWorkAreaUntilACommandGivesOthers()
    {
        DataPreviewFrame frame;
        QCOMPARE(frame.WindowBounds().toQRect(), QGuiApplication::primaryScreen()->availableGeometry());
        frame.SetWindowBounds(WinRect(10, 20, 610, 520));
        frame.show();
        QTRY_COMPARE(frame.WindowBounds(), WinRect(10, 20, 610, 520));
    }

    void printsTheChosenSheets_data()
    {
        QTest::addColumn<PrintChoice>("choice");
        QTest::addColumn<QStringList>("sheets");
        QTest::newRow("collated") << Pages(1, 2, 2, true) << QStringList{"1", "2", "1", "2"};
        QTest::newRow("uncollated") << Pages(1, 2, 2, false) << QStringList{"1", "1", "2", "2"};
        QTest::newRow("current page") << Pages(2, 2, 1, true, PrintChoice::Range::CurrentPage) << QStringList{"2"};
    }

    void printsTheChosenSheets()
    {
        QFETCH(PrintChoice, choice);
        QFETCH(QStringList, sheets);
        DataPreviewFrame frame;
        NumberedPages pages(frame, 3, true);
        frame.SetPageSource(&pages);
        frame.Title = QStringLiteral("Test");
        frame.PageUpDn->setValue(2);
        const QString pdf = nextPdf();
        // The printer starts in portrait; the landscape source must turn each sheet, and portrait
        // is expected back afterwards.
        PrinterService::instance().printer().setPageOrientation(QPageLayout::Portrait);
        ScriptedPrintDialog dialog;
        // The file typed into the dialog: the printer names it after the printout.
        dialog.onPrinter = [pdf](QPrinter &printer) { printer.setOutputFileName(pdf); };
        dialog.push(choice);
        frame.PrintBtn->trigger();
        QCOMPARE(dialog.requests().size(), size_t(1));
        const PrintRequest &asked = dialog.requests()[0];
        // The dialog offers pages up to the source's three and starts on the selector's page 2.
        QCOMPARE(asked.maxPage, 3);
        QCOMPARE(asked.toPage, 3);
        QCOMPARE(asked.currentPage, 2);
        QVERIFY(asked.allowRange && asked.allowCurrentPage);
        // SheetsIn lists the number after "Sheet " for each PDF page in order, so copies and
        // collation show in the sequence.
        QCOMPARE(SheetsIn(pdf, QStringLiteral("Sheet ")), sheets);
        for (int page = 1; page <= sheets.size(); ++page) {
            QVERIFY(PdfProbe::text(pdf, page).contains(QStringLiteral("Test")));
            QVERIFY(PdfProbe::text(pdf, page).contains(QStringLiteral("paper")));
            QCOMPARE(PdfProbe::orientation(pdf, page), QStringLiteral("landscape"));
        }
        QCOMPARE(PrinterService::instance().printer().pageLayout().orientation(), QPageLayout::Portrait);
    }

    // Offered beside the study, where the teacher looks (an untitled study's
    // where the file dialogs start), wherever the last printout went.
    void thePdfFileIsNamedAfterTheStudyAndThePrintout()
    {
        // Each case gives the study file and the printout kind. The offered name joins the study's
        // base name and the kind with " - ", and a colon or slash in the kind becomes an
        // underscore, as in "a - Graph_ 1_2.pdf".
        DataPreviewFrame frame;
        NumberedPages pages(frame, 1, false);
        frame.SetPageSource(&pages);
        QString offered;
        ScriptedPrintDialog dialog; // cancels
        dialog.onPrinter = [&offered](QPrinter &printer) { offered = printer.outputFileName(); };
        struct Case {
            QString study;
            QString dialogFolder;
            QString kind;
            QString file;
        };
        // clang-format off
        const Case cases[] = {
            {"/fieldwork/River Wey.gn", "/documents", "Data for sites", "/fieldwork/River Wey - Data for sites.pdf"},
            {"/fieldwork/River Wey.gn", "/documents", "Summary of results", "/fieldwork/River Wey - Summary of results.pdf"},
            {"untitled", "/documents", "Graph and statistics", "/documents/untitled - Graph and statistics.pdf"},
            {"/x/a.gn", "/documents", "Graph: 1/2", "/x/a - Graph_ 1_2.pdf"}};
        // clang-format on
        for (const Case &c : cases) {
            // An earlier printout into the temporary folder is set before each case, and the
            // offered file still ignores it.
            PrinterService::instance().usePdfFile(folder_.filePath(QStringLiteral("earlier.pdf")));
            SetPrintoutStudy(c.study, c.dialogFolder);
            frame.PrintoutKind = c.kind;
            frame.PrintBtn->trigger();
            QCOMPARE(offered, c.file);
            QCOMPARE(PrinterService::instance().printer().docName() + QStringLiteral(".pdf"),
                     QFileInfo(c.file).fileName());
        }
        SetPrintoutStudy(QStringLiteral("untitled"), QString());
    }

    void aSinglePageOffersNoRange()
    {
        DataPreviewFrame frame;
        NumberedPages pages(frame, 1, false);
        frame.SetPageSource(&pages);
        nextPdf();
        ScriptedPrintDialog dialog; // cancels
        frame.PrintBtn->trigger();
        QCOMPARE(dialog.requests().size(), size_t(1));
        QVERIFY(!dialog.requests()[0].allowRange && !dialog.requests()[0].allowCurrentPage);
        QCOMPARE(dialog.requests()[0].maxPage, 1);
    }
};

QTEST_MAIN(DataPreviewFrameTest)
#include "DataPreviewFrameTest.moc"
