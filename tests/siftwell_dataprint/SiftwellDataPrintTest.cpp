/*
 * Tests the Siftwell data print preview and the main window's data print commands with Qt Test.
 * Preview tests build sites with helpers, wrap them in a TQbA_DataPrevFrm, print through a
 * scripted dialog into a PDF in a temporary folder, and read the pages back with PdfProbe to check
 * page count, orientation, text, images and copy order. Main-window tests build a TQbMainFrm with
 * in-memory settings. They catch the preview's opening through the runner set in initTestCase,
 * which records a snapshot into opened_. init clears that snapshot before each test function, so
 * each check sees only its own command.
 */
#include "siftwell/QbMain.h"

#include "bedloadmodel/GraphStyles.h"
#include "bedloadmodel/QbAConst.h"
#include "bedloadmodel/widgets/BedloadGraphs.h"
#include "common/charts/PointMarker.h"
#include "common/controls/SiteListBox.h"
#include "common/frame/UserInfo.h"
#include "platform/ContentPaths.h"
#include "platform/SettingsStore.h"
#include "platform/WinCanvas.h"
#include "platform/widgets/PrinterService.h"
#include "siftwell/QbA_DataPreview.h"
#include "siftwell/SieveMsg.h"
#include "tests/common_print/PageRange.h"
#include "tests/common_print/PdfProbe.h"
#include "tests/siftwell_pages/SiftwellSite.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QtCharts/QScatterSeries>

#include <memory>
#include <optional>

namespace {

// Returns non-owning pointers, so the owning vector must outlive any preview built from the list.
std::vector<const TQbSite *> Pointers(const std::vector<std::unique_ptr<TQbSite>> &sites)
{
    std::vector<const TQbSite *> list;
    for (const auto &site : sites)
        list.push_back(site.get());
    return list;
}

// The walk-through's site: weighed sieves of phi -4 to 5, a photograph,
// notes, 45 pebbles.
std::vector<std::unique_ptr<TQbSite>> FortyFivePebbleStudy()
{
    std::vector<std::unique_ptr<TQbSite>> sites;
    sites.push_back(FullSite(45));
    // Gives page 1 its "Distance downstream 1.50 km" line.
    sites.back()->FDistance = 1.5f;
    return sites;
}

bool SelectorShown(const TQbA_DataPrevFrm &preview)
{
    // The toolbar holds PageUpDn through an action, and visibility is read from that action. If
    // PageUpDn is not on the toolbar, the result is false.
    for (QAction *item : preview.Toolbar->actions())
        if (preview.Toolbar->widgetForAction(item) == preview.PageUpDn)
            return item->isVisible();
    return false;
}

// Which of the 45-pebble site's pages a printed page is.
int PageOfFortyFive(const QString &text)
{
    // Page 1 is known by its sieve table heading and page 2 by its means. Page 3 is known by a row
    // starting at sample 31, the first pebble after the thirty listed on page 2. Any other page
    // gives 0, so an unexpected page makes the order comparison fail.
    if (text.contains(QStringLiteral("Sieve Size")))
        return 1;
    if (text.contains(QStringLiteral("Mean size =")))
        return 2;
    return QRegularExpression(QStringLiteral("^\\s*31\\s+60\\s+40\\s+20"), QRegularExpression::MultilineOption)
               .match(text)
               .hasMatch()
        ? 3
        : 0;
}

// Pebble sample numbers printed on a page (rows of 60/40/20 mm pebbles).
QStringList Samples(const QString &text)
{
    QStringList numbers;
    // Multiline mode anchors each match at a row start, and the trailing \b keeps a longer number
    // such as 200 from matching. A row "  7  60  40  20" yields "7".
    auto rows = QRegularExpression(QStringLiteral("^\\s*(\\d+)\\s+60\\s+40\\s+20\\b"),
                                   QRegularExpression::MultilineOption)
                    .globalMatch(text);
    while (rows.hasNext())
        numbers << rows.next().captured(1);
    return numbers;
}

// Snapshot of the preview that the runner would have shown. siteIndex starts at -2, which is
// neither a site nor the -1 the all-sites command passes.
struct Opened {
    int siteIndex = -2;
    int pages = 0;
    QString userName;
    WinRect bounds;
};

} // namespace

class SiftwellDataPrintTest : public QObject {
    Q_OBJECT

private:
    // Every PDF goes in this folder. files_ numbers them out1.pdf, out2.pdf and so on, so no print
    // overwrites another.
    QTemporaryDir folder_;
    int files_ = 0;
    SeriesStyles styles_;
    // Empty means no preview was opened since init or the last reset.
    std::optional<Opened> opened_;

    QString print(TQbA_DataPrevFrm &preview, const PrintChoice &choice, PrintRequest *asked = nullptr)
    {
        // The counter is pre-incremented, so the first file is out1.pdf.
        const QString pdf = folder_.filePath(QStringLiteral("out%1.pdf").arg(++files_));
        PrinterService::instance().usePdfFile(pdf);
        // Landscape is set beforehand, so portrait pages in the output must come from the preview
        // itself.
        PrinterService::instance().printer().setPageOrientation(QPageLayout::Landscape);
        ScriptedPrintDialog dialog;
        // The file typed into the dialog: the printer names it after the printout.
        dialog.onPrinter = [pdf](QPrinter &printer) { printer.setOutputFileName(pdf); };
        // The answer is queued before the button is triggered, so the dialog shown during the
        // print takes it.
        dialog.push(choice);
        preview.PrintBtn->trigger();
        // If no dialog was asked for, *asked is left as the caller made it.
        if (asked && !dialog.requests().empty())
            *asked = dialog.requests().front();
        return pdf;
    }

    std::unique_ptr<TQbMainFrm> start(int sites)
    {
        // QVERIFY in makeWindow returns from a void function, so the window is built through an
        // out parameter and returned here. After a failed check the pointer may be null or half
        // set up.
        std::unique_ptr<TQbMainFrm> w;
        makeWindow(w, sites);
        return w;
    }

    void makeWindow(std::unique_ptr<TQbMainFrm> &window, int sites)
    {
        // The program folder is set before the window is constructed.
        ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Siftwell"));
        window = std::make_unique<TQbMainFrm>();
        TQbMainFrm *w = window.get();
        // In-memory settings keep the test from reading or writing stored settings.
        w->UseSettingsStore(std::make_unique<MemorySettingsStore>());
        // Every notice dialog is answered Rejected at once, so no modal dialog blocks the run.
        w->ShowNoticeDialog = [](TSMsgFrm &) { return int(QDialog::Rejected); };
        w->FormCreate({QStringLiteral("siftwell")});
        w->SaveOnPostAction()->setChecked(false);
        for (int i = 0; i < sites; ++i) {
            w->SitesPage->NewSiteCommand();
            // Each new site is added and then posted, so it is in the study before it is weighed.
            w->SitesPage->PostOpenEdit(true);
            // Weighed empty: nothing to print yet.
            TQbSite &site = w->Study.Sites.site(i);
            QVERIFY(site.SieveCount() > 0);
            // A full weight equal to the empty weight leaves no sediment on any sieve.
            for (int row = 0; row < site.SieveCount(); ++row)
                site.SetFullWeight(row, site.GetSieve(row).EmptyWeight);
        }
        // A preset user name means the data commands do not ask for one.
        // dataCommandsOpenThePreview clears it to reach the asker.
        w->UserName = QStringLiteral("Ana");
    }

    static void select(TQbMainFrm &w, int index)
    {
        // Index -1 leaves no site selected, as the "no selection" row needs.
        w.SitesPage->SiteLB->selectIndex(index);
        w.showSelectedSite();
    }

private slots:
    void initTestCase()
    {
        // Standard paths point at test locations for the whole run.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
        // The preview is not shown. Only its site index, page count, user name and window bounds
        // are kept.
        SetPreviewRunner([this](TQbA_DataPrevFrm &preview) {
            opened_ = Opened{preview.SiteIndex, preview.PageUpDn->maximum(), preview.UserName, preview.WindowBounds()};
        });
    }

    void init() { opened_.reset(); }

    void windowOfThePreview()
    {
        const auto sites = FortyFivePebbleStudy();
        TQbA_DataPrevFrm preview(Pointers(sites), styles_, 0);
        QCOMPARE(preview.CloseBtn->text(), QStringLiteral("Close"));
        QCOMPARE(preview.TitleBtn->text(), QStringLiteral("Title"));
        QCOMPARE(preview.TitleBtn->toolTip(), QStringLiteral("Add a title to the printout"));
        QCOMPARE(preview.ZoomBtn->text(), QStringLiteral("Zoom"));
        QCOMPARE(preview.PrintBtn->text(), QStringLiteral("Print"));
        WinFont arial8;
        // A Windows font height of -11 asks for an 11-pixel character height, which the pixel size
        // check expects.
        arial8.Height = -11;
        QCOMPARE(preview.font().family(), QFontForWinFont(arial8, ScreenPpi).family());
        QCOMPARE(preview.font().pixelSize(), 11);
        QCOMPARE(preview.PageLabel->text(), QStringLiteral("of 3"));
        QCOMPARE(preview.PageUpDn->value(), 1);
        QCOMPARE(preview.PagePnl->toolTip(), QString::fromLatin1(BedloadPreview::PageHint));

        // Left click zooms in, right click back out.
        preview.show();
        QTest::mouseClick(preview.PagePnl, Qt::LeftButton);
        QVERIFY(preview.ZoomBtn->isChecked());
        // Zoomed in, the page is taller than the same page fitted into the viewport less a
        // 20-pixel margin each way.
        QVERIFY(preview.PagePnl->height()
                > FittedPanel(preview.PageRect, preview.SB->maximumViewportSize() - QSize(20, 20)).height());
        QTest::mouseClick(preview.PagePnl, Qt::RightButton);
        QVERIFY(!preview.ZoomBtn->isChecked());

        // One page still shows the selector, and the dialog offers no range.
        std::vector<std::unique_ptr<TQbSite>> photoOnly;
        // A site holding only a photograph makes a single page.
        photoOnly.push_back(std::make_unique<TQbSite>());
        AddPhoto(*photoOnly.back());
        TQbA_DataPrevFrm single(Pointers(photoOnly), styles_, 0);
        QVERIFY(SelectorShown(single));
        QCOMPARE(single.PageLabel->text(), QStringLiteral("of 1"));
        PrintRequest asked;
        const QString pdf = print(single, PageRange(1, 1), &asked);
        QCOMPARE(asked.maxPage, 1);
        // With one page, the dialog gets no page range to offer.
        QVERIFY(!asked.allowRange);
        QCOMPARE(PdfProbe::pageCount(pdf), 1);
        QCOMPARE(PdfProbe::orientation(pdf, 1), QStringLiteral("portrait"));
        // One image row means the photograph is printed once.
        QCOMPARE(PdfProbe::images(pdf).size(), 1);
    }

    void fortyFivePebbleSitePrintsThreePages()
    {
        const auto sites = FortyFivePebbleStudy();
        TQbA_DataPrevFrm preview(Pointers(sites), styles_, 0);
        preview.UserName = QStringLiteral("Ana Pupil");
        QCOMPARE(preview.PageLabel->text(), QStringLiteral("of 3"));
        PrintRequest asked;
        const QString pdf = print(preview, PageRange(1, 3), &asked);
        // Three pages let the dialog offer both a range and the current page.
        QVERIFY(asked.allowRange);
        QVERIFY(asked.allowCurrentPage);
        QCOMPARE(PdfProbe::pageCount(pdf), 3);
        for (int page = 1; page <= 3; ++page)
            QCOMPARE(PdfProbe::orientation(pdf, page), QStringLiteral("portrait"));

        const QString first = PdfProbe::text(pdf, 1);
        for (const char *text :
             {"Data for site 1", "Distance downstream 1.50 km", "Sieve Size", "Residue", ">4", "310.00",
              "Distribution graph", "Cumulative frequency graph", "sampled at low water", "Ana Pupil"})
            QVERIFY2(first.contains(QLatin1String(text)), text);
        QStringList imagePages;
        for (const QString &row : PdfProbe::images(pdf))
            imagePages << row.simplified().section(QLatin1Char(' '), 0, 0);
        QCOMPARE(imagePages, QStringList{QStringLiteral("1")});

        const QString second = PdfProbe::text(pdf, 2);
        for (const char *text : {"Data for site 1", "Mean size = 40.00 mm", "Mean sphericity index = 0.61",
                                 "Mean flatness index = 250.00", "DISC", "SPHERE", "BLADE", "ROD", "Ana Pupil"})
            QVERIFY2(second.contains(QLatin1String(text)), text);
        // The pebble list splits 30 rows on page 2 and the remaining 15 on page 3.
        QStringList expected;
        for (int i = 1; i <= 30; ++i)
            expected << QString::number(i);
        QCOMPARE(Samples(second), expected);
        expected.clear();
        for (int i = 31; i <= 45; ++i)
            expected << QString::number(i);
        QCOMPARE(Samples(PdfProbe::text(pdf, 3)), expected);
    }

    // Twenty pebbles listed, the means of nineteen: the printed pebble page
    // says so, as the screen does, within the paper's margin.
    void thePebblePageSaysHowManyPebblesTheMeansLeaveOut_data()
    {
        QTest::addColumn<int>("leftOut");
        QTest::addColumn<QString>("line");
        // An empty line is contained in any text, so this row checks only the absence asserted
        // against leftOut.
        QTest::newRow("none") << 0 << "";
        QTest::newRow("one") << 1 << "1 pebble has an axis too small to measure and is left out of the means.";
        QTest::newRow("three") << 3 << "3 pebbles have an axis too small to measure and are left out of the means.";
    }

    void thePebblePageSaysHowManyPebblesTheMeansLeaveOut()
    {
        QFETCH(int, leftOut);
        QFETCH(QString, line);
        auto sites = FortyFivePebbleStudy();
        // The site is rebuilt with 20 - leftOut full pebbles plus leftOut pebbles whose third axis
        // is 0. For leftOut 3, that is 17 + 3 = 20 listed, with means over 17.
        sites[0] = FullSite(20 - leftOut);
        for (int i = 0; i < leftOut; ++i)
            sites[0]->AddZing({50, 30, 0});
        TQbA_DataPrevFrm preview(Pointers(sites), styles_, 0);
        const QString pdf = print(preview, PageRange(1, 2));
        QCOMPARE(PdfProbe::pageCount(pdf), 2);
        // Simplifying joins words split across drawn lines, so a wrapped sentence still matches.
        const QString text = PdfProbe::drawnText(pdf, 2).simplified();
        QVERIFY(text.contains(QStringLiteral("Mean size = 40.00 mm")));
        QCOMPARE(text.contains(QStringLiteral("left out of the means")), leftOut > 0);
        QVERIFY2(text.contains(line), qPrintable(text));
        constexpr double A4Points = 595.0;
        // An A4 page is 595 points wide, and 36 points is a half-inch margin. No word on the
        // pebble page may end inside it.
        QVERIFY(PdfProbe::rightmostWordEdge(pdf, 2) < A4Points - 36);
    }

    void copiesFollowCollate_data()
    {
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("collated") << true << QList<int>{1, 2, 3, 1, 2, 3};
        // Two copies of three pages give six printed pages in either order.
        QTest::newRow("uncollated") << false << QList<int>{1, 1, 2, 2, 3, 3};
    }

    void copiesFollowCollate()
    {
        QFETCH(bool, collate);
        QFETCH(QList<int>, order);
        const auto sites = FortyFivePebbleStudy();
        TQbA_DataPrevFrm preview(Pointers(sites), styles_, 0);
        const QString pdf = print(preview, PageRange(1, 3, 2, collate));
        QList<int> printed;
        for (int page = 1; page <= PdfProbe::pageCount(pdf); ++page)
            printed << PageOfFortyFive(PdfProbe::text(pdf, page));
        QCOMPARE(printed, order);
    }

    void zinggPointsAreGreenSquaresWhateverTheStyle()
    {
        // A local style set keeps the point style change from reaching styles_ used by other
        // tests.
        SeriesStyles styles;
        TGraphStyleRec zingg = styles.TakeRecord(StyleKindPoints);
        zingg.PointColor = 0x0000FF; // red
        zingg.Style = psCircle;
        styles.ApplyGraphStyle(zingg);
        const auto sites = FortyFivePebbleStudy();
        TQbA_DataPrevFrm preview(Pointers(sites), styles, 0);
        BedloadGraphs &graphs = *preview.HiddenGraphs();
        // The Zingg chart is filled on the preview's hidden graphs, the ones used for printing.
        preview.FillChart(sites[0].get(), ChartZingg);
        const ChartPanel::MarkerStyle marker = graphs.Chart->markerStyle(graphs.Series5);
        QCOMPARE(marker.style, int(psSquare));
        QCOMPARE(marker.color, QColor(0, 128, 0));
        // One point per pebble of the 45-pebble site.
        QCOMPARE(graphs.Series5->count(), 45);
        QVERIFY(graphs.Series5->isVisible());
    }

    void dataItemsFollowTheSelectedSite()
    {
        // One row per state: sites, the selected one, what it holds, editing;
        // then whether the two data items are enabled.
        enum Holds { Nothing, Pebbles, Photo, Sediment };
        struct Row {
            const char *name;
            int sites;
            int selected;
            Holds holds;
            bool editing;
            bool current;
            bool all;
        };
        // The "one site" row expects Data2 to be off, so the all-sites item needs a second site.
        const Row rows[] = {
            {"no selection", 2, -1, Pebbles, false, false, false}, {"editing", 2, 0, Pebbles, true, false, false},
            {"nothing", 2, 0, Nothing, false, false, false},       {"pebbles only", 2, 0, Pebbles, false, true, true},
            {"photograph only", 2, 1, Photo, false, true, true},   {"sediment", 2, 1, Sediment, false, true, true},
            {"one site", 1, 0, Pebbles, false, true, false},
        };
        for (const Row &row : rows) {
            auto w = start(row.sites);
            // Clamping to 0 still fills site 0 for the row with no selection.
            TQbSite &site = w->Study.Sites.site(std::max(row.selected, 0));
            if (row.holds == Pebbles)
                AddPebbles(site, 2);
            else if (row.holds == Photo)
                AddPhoto(site);
            else if (row.holds == Sediment)
                site.SetFullWeight(0, site.GetSieve(0).EmptyWeight + 5);
            select(*w, row.selected);
            if (row.editing)
                w->SitesPage->EditSiteCommand();
            // The enabling runs as if the Print menu were opening.
            emit w->Print1->aboutToShow();
            QVERIFY2(w->Data1->isEnabled() == row.current, row.name);
            QVERIFY2(w->Data2->isEnabled() == row.all, row.name);
        }
    }

    void dataCommandsOpenThePreview()
    {
        auto w = start(3);
        // Site 0 stays empty, site 1 gets 45 pebbles (two pages) and site 2 a photograph (one
        // page).
        AddPebbles(w->Study.Sites.site(1), 45);
        AddPhoto(w->Study.Sites.site(2));
        select(*w, 1);
        emit w->Print1->aboutToShow();
        w->Data1->trigger();
        QVERIFY(opened_);
        QCOMPARE(opened_->siteIndex, 1);
        QCOMPARE(opened_->pages, 2);
        QCOMPARE(opened_->userName, QStringLiteral("Ana"));
        // The preview opens with the main window's bounds.
        QCOMPARE(opened_->bounds, w->WindowBounds());

        opened_.reset();
        w->Data2->trigger();
        QVERIFY(opened_);
        // Data2 passes -1 for all sites. The three pages are two pebble pages plus one photo page.
        QCOMPARE(opened_->siteIndex, -1);
        QCOMPARE(opened_->pages, 3);

        opened_.reset();
        w->UserName.clear();
        // An asker that returns no name cancels, and the preview never opens.
        SetNameAsker([](const QWidget *) { return std::optional<QString>(); });
        w->Data1->trigger();
        QVERIFY(!opened_);
        SetNameAsker([](const QWidget *) { return std::optional<QString>(QStringLiteral("Bea")); });
        w->Data2->trigger();
        QVERIFY(opened_);
        QCOMPARE(opened_->userName, QStringLiteral("Bea"));
        // The name that was given is also kept on the window.
        QCOMPARE(w->UserName, QStringLiteral("Bea"));
        // Clearing the asker keeps it from answering in later tests.
        SetNameAsker({});
    }
};

// QTEST_MAIN supplies main(), and the moc include adds the meta-object code that the slots need.
QTEST_MAIN(SiftwellDataPrintTest)
#include "SiftwellDataPrintTest.moc"
