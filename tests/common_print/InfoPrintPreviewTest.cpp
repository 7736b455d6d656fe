/*
 * Exercises the print preview that opens for an info viewer, the DocumentPager behind it, and
 * printing to PDF, then reads each PDF back through PdfProbe to check what reached paper.
 * initTestCase builds one temporary content folder holding a picture, plus one viewer that all
 * tests share. init resets the printer service to an A4 portrait PDF target and reloads the
 * three-page sample before every test, so a test may change the printer or the page freely. Print
 * tests script the dialog through ScriptedPrintDialog: its onPrinter hook sends output to a
 * per-test PDF, and push queues one PrintChoice for each dialog run the test expects.
 */
#include "common/info/InfoViewer.h"
#include "common/info/PictureResource.h"
#include "common/print/DocumentPager.h"
#include "common/print/uPrintPreview.h"
#include "platform/Prompter.h"
#include "platform/widgets/PrinterService.h"
#include "tests/common_print/PdfProbe.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

#include <sys/stat.h>

namespace {

// Both the HTML builder and the text check on the first printed sheet use this constant, so it can
// change without edits elsewhere.
const QString Heading = QStringLiteral("Sediment on the river bed");

// Three sections, each on a page of its own: a heading and a shaded table, a
// paragraph, and a picture whose link spells its file name in another case.
QString threePageHtml()
{
    // The picture link reads "images/pebble.png" while initTestCase writes "Images/Pebble.PNG", so
    // the picture prints only if lookup ignores case. The two page-break-before paragraphs are
    // what give three pages. The bgcolor values are checked verbatim against the pager's copy, and
    // the red font is what shows the viewer keeps its colours.
    return QStringLiteral("<html><body><h1>%1</h1>"
                          "<table bgcolor=\"#ffff80\" border=\"1\"><tr><td "
                          "bgcolor=\"#80c0ff\">Sieve</td><td>Weight</td></tr></table>"
                          "<p><a href=\"Other.htm\">Section one</a></p>"
                          "<p style=\"page-break-before: always\"><font color=\"#ff0000\">Section two</font></p>"
                          "<p style=\"page-break-before: always\">Section three</p>"
                          "<p><img src=\"images/pebble.png\"></p>"
                          "</body></html>")
        .arg(Heading);
}

// Numbered lines that flow over several pages on their own.
QString flowingHtml(int lines)
{
    // There are no page breaks, so every page after the first comes from text running past the
    // paper height, and the count depends on paper and font.
    QString html = QStringLiteral("<html><body>");
    for (int i = 1; i <= lines; ++i)
        html += QStringLiteral("<p>Line %1 of the long page</p>").arg(i, 3, 10, QLatin1Char('0'));
    return html + QStringLiteral("</body></html>");
}

void writeFile(const QString &fileName, const QByteArray &bytes)
{
    // Creates any missing parent folders, for example HTML/Images/ before the first picture is
    // written there.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    // A failing QVERIFY returns only from this helper, so the caller carries on, though the
    // failure is still recorded.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The section marker on each page of a printed file, in page order.
QStringList sectionsOnPages(const QString &pdf)
{
    QStringList sections;
    // pageCount answers -1 when pdfinfo fails, so the loop never runs and the list comes back
    // empty.
    for (int page = 1; page <= PdfProbe::pageCount(pdf); ++page) {
        const QString text = PdfProbe::text(pdf, page);
        // A page that shows two markers adds both in the fixed order one, two, three, not in their
        // order on the page. A sheet with no marker adds nothing, so blank sheets do not show in
        // the list.
        for (const char *name : {"one", "two", "three"})
            if (text.contains(QStringLiteral("Section ") + QLatin1String(name)))
                sections << QLatin1String(name);
    }
    return sections;
}

} // namespace

class InfoPrintPreviewTest : public QObject {
    Q_OBJECT

private:
    // Holds the HTML tree and every PDF, and is removed together with the test object.
    QTemporaryDir folder_;
    // Ends in a slash, so file names are appended to it directly.
    QString html_;
    // Shared by every test; created in initTestCase and deleted in cleanupTestCase.
    InfoViewer *viewer_ = nullptr;

    // A single shared service, so printer settings carry over from test to test; init resets them.
    PrinterService &service() { return PrinterService::instance(); }
    QString pdf(const QString &name) const { return folder_.filePath(name); }

    void show(const QString &html)
    {
        // Always overwrites the same Page.htm, and the viewer reloads it from disk.
        writeFile(html_ + QStringLiteral("Page.htm"), html.toUtf8());
        QVERIFY(viewer_->loadFile(html_ + QStringLiteral("Page.htm")));
    }

private slots:
    void initTestCase()
    {
        // Sends standard locations to test folders, so the run does not touch the user's settings.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
        html_ = folder_.filePath(QStringLiteral("HTML/"));
        // On screen this fill colour is counted pixel by pixel: 120 × 80 pixels of qRgb(90, 140,
        // 60).
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(QColor(90, 140, 60));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        // The file name's case differs from the link in threePageHtml on purpose.
        writeFile(html_ + QStringLiteral("Images/Pebble.PNG"), png);
        viewer_ = new InfoViewer;
        viewer_->setContentFolder(html_);
    }

    void cleanupTestCase() { delete viewer_; }

    void init()
    {
        // The default target lies inside the temporary folder, so a test that never redirects
        // output still writes nowhere else.
        service().usePdfFile(pdf(QStringLiteral("unused.pdf")));
        // Restored because a dialog hook may turn the printer to landscape, as
        // aNewPaperIsLaidOutBeforePrinting does.
        service().printer().setPageSize(QPageSize(QPageSize::A4));
        service().printer().setPageOrientation(QPageLayout::Portrait);
        // Reloaded because some tests show the flowing page instead.
        show(threePageHtml());
    }

    void pageButtonsStepAndGreyOutAtTheEnds()
    {
        const auto preview = TPrntPrevFrm::CreateForViewer(nullptr, *viewer_);
        QCOMPARE(preview->windowTitle(), QStringLiteral("Print preview"));
        // The label counts pages from 1, while CurPage counts from 0: on page 3 of 3 the test
        // expects CurPage to be 2.
        QCOMPARE(preview->CurPageLabel->text(), QStringLiteral("Page 1 of 3"));
        QVERIFY(!preview->PrevPageBtn->isEnabled());
        QVERIFY(preview->NextPageBtn->isEnabled());
        preview->NextPageBtn->trigger();
        preview->NextPageBtn->trigger();
        QCOMPARE(preview->CurPageLabel->text(), QStringLiteral("Page 3 of 3"));
        QVERIFY(!preview->NextPageBtn->isEnabled());
        QVERIFY(preview->PrevPageBtn->isEnabled());
        // Calling the slot directly goes around the disabled action, so this checks that the slot
        // itself stays on the last page.
        preview->NextPageBtnClick(); // already at the last page
        QCOMPARE(preview->CurPage, 2);
        preview->PrevPageBtn->trigger();
        QCOMPARE(preview->CurPageLabel->text(), QStringLiteral("Page 2 of 3"));
        QVERIFY(preview->PrevPageBtn->isEnabled() && preview->NextPageBtn->isEnabled());
    }

    void aViewerWithoutAPageGivesNoPages()
    {
        InfoViewer blank;
        const auto preview = TPrntPrevFrm::CreateForViewer(nullptr, blank);
        // An empty viewer yields "Page 1 of 0", with all three buttons disabled.
        QCOMPARE(preview->CurPageLabel->text(), QStringLiteral("Page 1 of 0"));
        QVERIFY(!preview->PrevPageBtn->isEnabled());
        QVERIFY(!preview->NextPageBtn->isEnabled());
        QVERIFY(!preview->PrintBtn->isEnabled());
        preview->show();
        // Samples every seventh pixel in both directions, and every sample must be white, meaning
        // nothing is drawn on the panel.
        const QImage panel = preview->PagePanel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!panel.isNull());
        for (int y = 0; y < panel.height(); y += 7)
            for (int x = 0; x < panel.width(); x += 7)
                QCOMPARE(panel.pixel(x, y), qRgb(255, 255, 255));
    }

    void thePageIsFittedToTheHeightOrZoomedToTheWidth()
    {
        const auto preview = TPrntPrevFrm::CreateForViewer(nullptr, *viewer_);
        preview->resize(640, 700);
        preview->show();
        QVERIFY(QTest::qWaitForWindowExposed(preview.get()));
        // The viewport size without scroll bars, the room the page is fitted into.
        const QSize client = preview->ScrollBox1->maximumViewportSize();
        const PrinterMetrics &paper = preview->Pager()->paper();
        const QSize fitted = preview->PagePanel->size();
        // Example: a client height of 680 gives a panel 660 high, and A4's 210:297 ratio gives a
        // width near 466.7, within the 1-pixel rounding allowed.
        QCOMPARE(fitted.height(), client.height() - 20);
        QVERIFY(qAbs(fitted.width() - fitted.height() * paper.PaperWidth / paper.PaperHeight) <= 1);

        // Zooming fits the width instead, leaving a 20-pixel margin, so the taller page scrolls;
        // PB must match the panel's size.
        preview->ZoomBtn->trigger();
        QVERIFY(preview->Zoom);
        const QSize zoomed = preview->PagePanel->size();
        QCOMPARE(zoomed.width(), client.width() - 20);
        QVERIFY(zoomed.height() > client.height()); // the box scrolls down the page
        QCOMPARE(preview->PB->size(), zoomed);

        // Something of the page is drawn: the heading's ink is dark.
        const QImage page = preview->PB->grab().toImage().convertToFormat(QImage::Format_RGB32);
        bool ink = false;
        // Only the top quarter is searched, where the heading sits; any pixel with a gray level
        // below 80 counts as ink.
        for (int y = 0; y < page.height() / 4 && !ink; ++y)
            for (int x = 0; x < page.width() && !ink; ++x)
                ink = qGray(page.pixel(x, y)) < 80;
        QVERIFY(ink);
    }

    void thePagerCopiesThePageForPaper()
    {
        const PrinterMetrics paper = service().metrics();
        // Images resolve through the viewer, so the pager's copy finds the same pictures the
        // screen shows.
        DocumentPager pager(
            *viewer_->document(), [this](const QUrl &name) { return viewer_->resolveImage(name); }, service().printer(),
            paper);
        // Three pages, from the two page breaks.
        QCOMPARE(pager.pageCount(), 3);
        const QTextDocument &copy = pager.document();
        // 2 cm from the paper's edge at the printer's resolution.
        const QRectF first = copy.documentLayout()->blockBoundingRect(copy.begin());
        // Two centimetres is 2 / 2.54 inch times the resolution; at 300 dpi that comes to about
        // 236 pixels, within 2.
        QVERIFY2(qAbs(first.left() - 2 / 2.54 * paper.PpiX) < 2, qPrintable(QString::number(first.left())));
        QVERIFY(qAbs(first.top() - 2 / 2.54 * paper.PpiY) < 2);
        // The copy's page width equals the paper width in device pixels, to within one pixel.
        QVERIFY(qAbs(copy.pageSize().width() - paper.PaperWidth) < 1);
        // Every character black, links and red text too; the table keeps its shading.
        int tables = 0;
        // Each cell holds a block, so tables counts blocks inside a table rather than tables: the
        // two-cell table gives 2, and only a count above 0 is checked.
        for (QTextBlock block = copy.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it)
                QCOMPARE(it.fragment().charFormat().foreground().color(), QColor(Qt::black));
            if (QTextTable *table = QTextCursor(block).currentTable()) {
                ++tables;
                QCOMPARE(table->format().background().color(), QColor(0xff, 0xff, 0x80));
                QCOMPARE(table->cellAt(0, 0).format().background().color(), QColor(0x80, 0xc0, 0xff));
            }
        }
        QVERIFY(tables > 0);
        // The viewer's own page keeps its colours.
        bool red = false;
        // The original document must still hold red text, showing that only the pager's copy was
        // turned black.
        for (QTextBlock block = viewer_->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                red = red || it.fragment().charFormat().foreground().color() == QColor(Qt::red);
        QVERIFY(red);
    }

    void printingAllPagesGivesThePreviewsPages()
    {
        const QString file = pdf(QStringLiteral("all.pdf"));
        ScriptedPrintDialog dialog;
        dialog.onPrinter = [this, file](QPrinter &) { service().usePdfFile(file); };
        // Read as range, first and last page, copies and collate, matching how
        // copiesAreMadeByTheProgram passes its fourth and fifth values.
        dialog.push(PrintChoice{PrintChoice::Range::All, 1, 3, 1, true});
        const auto preview = TPrntPrevFrm::CreateForViewer(nullptr, *viewer_);
        preview->PrintBtn->trigger();
        // Exactly one dialog run, which must offer pages 1 to 3 and allow a range.
        QCOMPARE(dialog.requests().size(), size_t(1));
        const PrintRequest &request = dialog.requests()[0];
        QCOMPARE(request.minPage, 1);
        QCOMPARE(request.maxPage, 3);
        QCOMPARE(request.fromPage, 1);
        QCOMPARE(request.toPage, 3);
        QVERIFY(request.allowRange);
        QCOMPARE(PdfProbe::pageCount(file), 3);
        QVERIFY(PdfProbe::text(file, 1).contains(Heading));
        QCOMPARE(sectionsOnPages(file), QStringList({"one", "two", "three"}));
        // The picture, found although its link spells the name in another case.
        const QStringList images = PdfProbe::images(file);
        QCOMPARE(images.size(), 1);
        // The first column of a pdfimages row is the page number, so the picture must land on page
        // 3.
        QVERIFY2(images[0].split(' ', Qt::SkipEmptyParts).value(0) == QStringLiteral("3"), qPrintable(images[0]));
        // A printed preview closes.
        QCOMPARE(preview->result(), int(QDialog::Accepted));
        QVERIFY(!preview->Pager());
    }

    void aRangePrintsOnlyItsPages()
    {
        const QString full = pdf(QStringLiteral("full.pdf"));
        const QString range = pdf(QStringLiteral("range.pdf"));
        ScriptedPrintDialog dialog;
        // Captured by reference, so the second print goes to range.pdf. The queued choices are
        // used in push order: All for the full print, then pages 2 to 3.
        QString target = full;
        dialog.onPrinter = [this, &target](QPrinter &) { service().usePdfFile(target); };
        dialog.push(PrintChoice{PrintChoice::Range::All, 1, 3, 1, true});
        dialog.push(PrintChoice{PrintChoice::Range::Pages, 2, 3, 1, true});
        TPrntPrevFrm::CreateForViewer(nullptr, *viewer_)->PrintBtnClick();
        target = range;
        TPrntPrevFrm::CreateForViewer(nullptr, *viewer_)->PrintBtnClick();
        QCOMPARE(PdfProbe::pageCount(range), 2);
        // The range's first sheet must read the same as the full print's second sheet, so page 2
        // is laid out the same either way.
        QCOMPARE(PdfProbe::text(range, 1), PdfProbe::text(full, 2));
        QCOMPARE(sectionsOnPages(range), QStringList({"two", "three"}));
    }

    void copiesAreMadeByTheProgram_data()
    {
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QStringList>("order");
        // Collated prints whole sets in turn, while uncollated prints each page twice before the
        // next, six sheets either way.
        QTest::newRow("collated") << true << QStringList{"one", "two", "three", "one", "two", "three"};
        QTest::newRow("uncollated") << false << QStringList{"one", "one", "two", "two", "three", "three"};
    }

    void copiesAreMadeByTheProgram()
    {
        QFETCH(bool, collate);
        QFETCH(QStringList, order);
        const QString file = pdf(QStringLiteral("copies.pdf"));
        ScriptedPrintDialog dialog;
        dialog.onPrinter = [this, file](QPrinter &printer) {
            service().usePdfFile(file);
            // The hook asks the printer for two copies. The test expects six sheets in the PDF and
            // the printer's own copy count back at 1 afterwards.
            printer.setCopyCount(2);
        };
        dialog.push(PrintChoice{PrintChoice::Range::Pages, 1, 3, 2, collate});
        TPrntPrevFrm::CreateForViewer(nullptr, *viewer_)->PrintBtnClick();
        QCOMPARE(sectionsOnPages(file), order);
        QCOMPARE(service().printer().copyCount(), 1);
    }

    void pagesFlowWithoutLosingALine()
    {
        // Fills 240 lines, enough to need at least three pages at A4 portrait.
        show(flowingHtml(240));
        const QString file = pdf(QStringLiteral("flowing.pdf"));
        const auto preview = TPrntPrevFrm::CreateForViewer(nullptr, *viewer_);
        const int count = preview->PageCount();
        QVERIFY(count >= 3);
        ScriptedPrintDialog dialog;
        dialog.onPrinter = [this, file](QPrinter &) { service().usePdfFile(file); };
        // The last page comes from the preview's own count, since it depends on layout.
        dialog.push(PrintChoice{PrintChoice::Range::All, 1, count, 1, true});
        preview->PrintBtnClick();
        QCOMPARE(PdfProbe::pageCount(file), count);
        // Text of the whole document. Each padded line must occur exactly once: none lost at a
        // page break and none printed on two sheets.
        const QString text = PdfProbe::text(file);
        for (int i = 1; i <= 240; ++i) {
            const QString line = QStringLiteral("Line %1 of").arg(i, 3, 10, QLatin1Char('0'));
            QVERIFY2(text.count(line) == 1, qPrintable(line));
        }
    }

    void aNewPaperIsLaidOutBeforePrinting()
    {
        const QString file = pdf(QStringLiteral("landscape.pdf"));
        ScriptedPrintDialog dialog;
        dialog.onPrinter = [this, file](QPrinter &printer) {
            service().usePdfFile(file);
            // Landscape is chosen only in the dialog hook, after the preview was laid out in
            // portrait. More sheets are expected because a landscape A4 page is shorter, so the
            // pager must lay out again for the new paper.
            printer.setPageOrientation(QPageLayout::Landscape);
        };
        dialog.push(PrintChoice{PrintChoice::Range::All, 1, 3, 1, true});
        // Comes after the dialog setup, which does no harm: the hook runs only once printing
        // starts.
        show(flowingHtml(120));
        const auto preview = TPrntPrevFrm::CreateForViewer(nullptr, *viewer_);
        const int portraitPages = preview->PageCount();
        preview->PrintBtnClick();
        const int printed = PdfProbe::pageCount(file);
        QVERIFY2(printed > portraitPages, qPrintable(QStringLiteral("%1 -> %2").arg(portraitPages).arg(printed)));
        QCOMPARE(PdfProbe::orientation(file, 1), QStringLiteral("landscape"));
        QCOMPARE(PdfProbe::text(file).count(QStringLiteral("Line 120 of")), 1);
    }

    void aFailedPrintKeepsThePreview()
    {
        ScriptedPrintDialog dialog;
        // The folder does not exist, so writing fails; the prompter answers the one error message
        // with Ok.
        dialog.onPrinter = [this](QPrinter &) { service().usePdfFile(pdf(QStringLiteral("no such folder/x.pdf"))); };
        dialog.push(PrintChoice{PrintChoice::Range::All, 1, 3, 1, true});
        ScriptedPrompter prompter({MsgAnswer::Ok});
        const auto preview = TPrntPrevFrm::CreateForViewer(nullptr, *viewer_);
        preview->NextPageBtn->trigger();
        preview->PrintBtnClick();
        QCOMPARE(prompter.asked().size(), size_t(1));
        QCOMPARE(prompter.asked()[0].type, MsgType::Error);
        QVERIFY(prompter.asked()[0].text.contains(QStringLiteral("x.pdf")));
        // After the failure the preview keeps its pager, stays open with Rejected, stays on page
        // 2, and the printer is still portrait.
        QVERIFY(preview->Pager());
        QCOMPARE(preview->result(), int(QDialog::Rejected));
        QCOMPARE(preview->CurPageLabel->text(), QStringLiteral("Page 2 of 3"));
        QCOMPARE(service().printer().pageLayout().orientation(), QPageLayout::Portrait);
    }

    void aCancelledDialogPrintsNothing()
    {
        const QString file = pdf(QStringLiteral("cancelled.pdf"));
        ScriptedPrintDialog dialog;
        dialog.onPrinter = [this, file](QPrinter &) { service().usePdfFile(file); };
        const auto preview = TPrntPrevFrm::CreateForViewer(nullptr, *viewer_);
        preview->PrintBtnClick();
        // With no choice queued, no file may appear and the pager is kept.
        QVERIFY(!QFile::exists(file));
        QVERIFY(preview->Pager());
    }

    // The links that close a page lead nowhere on paper: they are left out,
    // so that no sheet holds them alone, while the text before them, links
    // inside it and a list of links (an index's topics) are printed.
    void closingNavigationLinesAreNotPrinted_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("lastWords");
        // clang-format off
        QTest::newRow("Ew_Width") << "eddyworks/HTML/Ew_Width.htm" << 14 << "Eddyworks uses them to draw your cross-section and to work out the area. Find out how.";
        QTest::newRow("Ew_Plan at 12 point") << "eddyworks/HTML/Ew_Plan.htm" << 12 << "See a photograph of the river where you are standing.";
        QTest::newRow("Sieving a sample") << "gravelon/HTML/QbS_Sieving.htm" << 14 << "one that rises late means a mostly fine sample.";
        QTest::newRow("text and a link on the last line") << "eddyworks/HTML/Ew_LongXS.htm" << 14 << "test it with Spearman's rank. · Back to the start";
        QTest::newRow("index of links") << "eddyworks/HTML/Ew_Index.htm" << 14 << "Measuring the gradient";
        // clang-format on
    }

    void closingNavigationLinesAreNotPrinted()
    {
        QFETCH(QString, page);
        QFETCH(int, points);
        QFETCH(QString, lastWords);
        InfoViewer viewer;
        // The pages come from the source tree's content folder, so these rows depend on those
        // files existing.
        const QString file = QStringLiteral(TIDEMARK_SOURCE_DIR "/content/") + page;
        viewer.setContentFolder(QFileInfo(file).absolutePath() + QLatin1Char('/'));
        QVERIFY(viewer.loadFile(file));
        // Font size moves the page breaks, so one page is also tried at 12 points.
        viewer.setDefaultFont(viewer.defaultFontName(), points);
        const QString printed = pdf(QStringLiteral("navigation.pdf"));
        ScriptedPrintDialog dialog;
        dialog.onPrinter = [this, printed](QPrinter &) { service().usePdfFile(printed); };
        const auto preview = TPrntPrevFrm::CreateForViewer(nullptr, viewer);
        // Read after the font is set, since the count depends on it.
        const int pages = preview->PageCount();
        dialog.push(PrintChoice{PrintChoice::Range::All, 1, pages, 1, true});
        preview->PrintBtnClick();
        QCOMPARE(PdfProbe::pageCount(printed), pages);
        // The last sheet ends on the page's text, with nothing after it.
        const QString last = PdfProbe::text(printed, pages).simplified();
        QVERIFY2(last.endsWith(lastWords), qPrintable(last.right(200)));
    }

    // A page's pictures come only from inside the HTML folder: absolute
    // paths, "../" and links that lead out show nothing, on screen or on
    // paper, and a pipe among them is passed over at once.
    void picturesFromOutsideTheFolderAreNeitherShownNorPrinted()
    {
        QTemporaryDir outside;
        QImage blue(120, 80, QImage::Format_RGB32);
        // Used only for pictures that must not show, so any pure blue pixel on screen fails.
        blue.fill(Qt::blue);
        const QString away = outside.filePath(QStringLiteral("Away.png"));
        QVERIFY(blue.save(away));
        // Sits one level above HTML/, reachable only through "../".
        QVERIFY(blue.save(folder_.filePath(QStringLiteral("Beside.png"))));
        // A link inside the folder that points outside it.
        QVERIFY(QFile::link(away, html_ + QStringLiteral("Images/Linked.png")));
        // mkfifo needs a POSIX system. Opening a pipe to read waits for a writer that never comes,
        // so a hang here points at picture loading.
        QVERIFY(mkfifo(QFile::encodeName(html_ + QStringLiteral("Images/Pipe.png")).constData(), 0600) == 0);
        // The order matters, because the marked names are compared in document order.
        const QStringList outsideNames{away,
                                       QUrl::fromLocalFile(away).toString(),
                                       QStringLiteral("../Beside.png"),
                                       QStringLiteral("images/../../Beside.png"),
                                       QStringLiteral("Images/Linked.png"),
                                       QStringLiteral("Images/Pipe.png")};
        QString html = QStringLiteral("<html><body><p>Pictures</p>");
        for (const QString &name : outsideNames)
            html += QStringLiteral("<p><img src=\"%1\"></p>").arg(name);
        // The only picture inside the folder, placed last.
        html += QStringLiteral("<p><img src=\"Images/Pebble.PNG\"></p></body></html>");

        InfoViewer viewer;
        viewer.setContentFolder(html_);
        writeFile(html_ + QStringLiteral("Pictures.htm"), html.toUtf8());
        // Tall enough for every picture to fit without scrolling.
        viewer.resize(400, 1200);
        QVERIFY(viewer.loadFile(html_ + QStringLiteral("Pictures.htm")));
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        const QImage screen = viewer.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int bluePixels = 0, greenPixels = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) {
                const QRgb p = screen.pixel(x, y);
                bluePixels += p == qRgb(0, 0, 255);
                greenPixels += p == qRgb(90, 140, 60);
            }
        QCOMPARE(bluePixels, 0);
        // Exactly 120 × 80 green pixels, meaning the picture is drawn once at its own size.
        QCOMPARE(greenPixels, 120 * 80); // the picture inside the folder is shown

        DocumentPager pager(
            *viewer.document(), [&viewer](const QUrl &name) { return viewer.resolveImage(name); }, service().printer(),
            service().metrics());
        QStringList printed, marked;
        // For each image fragment in the pager's copy, its resource is looked up, and
        // IsMissingPictureMark sorts it into marked or printed.
        for (QTextBlock block = pager.document().begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat())
                    continue;
                const QString name = format.toImageFormat().name();
                const QImage image =
                    pager.document().resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
                (IsMissingPictureMark(image) ? marked : printed) << name;
            }
        QCOMPARE(printed, QStringList{QStringLiteral("Images/Pebble.PNG")});
        // Every outside name must be replaced by the missing-picture mark, in the order listed.
        QCOMPARE(marked, outsideNames);
    }
};

// Generates main. The moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(InfoPrintPreviewTest)
#include "InfoPrintPreviewTest.moc"
