// Eddyworks' "Data for current site" and "Data for all sites" from the File
// menu to paper: the items follow the selection, the previews open with their
// pages and title, and printing to PDF gives the pages, copies and values.
#include "common/controls/SiteListBox.h"
#include "eddyworks/DataPreview.h"
#include "platform/WholeFile.h"
#include "platform/widgets/PrinterService.h"
#include "rivermodel/EwProject.h"
#include "rivermodel/GeogConst.h"
#include "rivermodel/widgets/FlowSitesPage.h"
#include "tests/common_print/PdfProbe.h"
#include "tests/common_print/PrintScript.h"
#include "tests/common_print/WideningSites.h"
#include "tests/eddyworks/EddyworksTestWindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// A study of three sites 2, 3 and 4 m wide, written where the test can open it.
QString WriteThreeSiteStudy(const QTemporaryDir &folder)
{
    // Per the comment above, the three sites are 2, 3 and 4 m wide.
    EwProject project;
    project.Sites = WideningSites<TRiverSite>(3);
    const QString file = folder.filePath(QStringLiteral("three.ew"));
    WriteWholeFile(file, writeEwProject(project));
    return file;
}

// The lowest bottom edge, in points, of the words on a page other than skip.
double LowestWordBottom(const QString &pdf, int page, const QString &skip)
{
    // pdftotext -bbox writes each word of the chosen page, from -f to -l, with its box as HTML to
    // standard output ("-").
    const QString html = PdfProbe::run(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                        QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    // Captures each word's yMax, measured in points from the top of the page, together with its
    // text.
    const QRegularExpression word(QStringLiteral("<word [^>]*yMax=\"([\\d.]+)\">([^<]*)</word>"));
    double lowest = 0;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // The skipped word (the user name at the foot) would otherwise always be the lowest.
        if (m.captured(2) != skip)
            lowest = std::max(lowest, m.captured(1).toDouble());
    }
    // Returns 0 when the page has no other words.
    return lowest;
}

} // namespace

class SitePrintTest : public QObject {
    Q_OBJECT

private:
    // Holds the study and every PDF, and is removed when the test object is destroyed.
    QTemporaryDir folder_;
    // Counts the prints so that each one gets its own file: sites1.pdf, sites2.pdf and so on.
    int files_ = 0;
    // One window is shared by every test slot. It is created in initTestCase and destroyed in
    // cleanupTestCase.
    std::unique_ptr<TGMainFrm> window_;

    // Runs the menu item with site index selected and hands the preview it
    // opens to look.
    void openPreview(QAction *item, int index, const std::function<void(FlowResultsPreview &)> &look)
    {
        // The selection is made before aboutToShow because the menu sets its items' enabled state
        // as it is shown (see itemsFollowTheSelection).
        window_->SitesPage->SectionLB->selectIndex(index);
        emit window_->Print1->aboutToShow();
        QVERIFY(item->isEnabled());
        QVERIFY(OpensPreview(item, look));
    }

    // Prints what the preview shows with the dialog's answer; answers the PDF.
    QString print(FlowResultsPreview &preview, const PrintChoice &choice, PrintRequest *asked = nullptr)
    {
        // The counter is incremented first, so the first print is sites1.pdf.
        const QString pdf = folder_.filePath(QStringLiteral("sites%1.pdf").arg(++files_));
        const PrintRequest request = PrintToPdf(preview, pdf, choice);
        if (asked)
            *asked = request;
        return pdf;
    }

private slots:
    void initTestCase()
    {
        // Moves standard paths to test locations, away from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
        window_ = StartEddyworks();
        // QtTest runs slots in declaration order, so the three-site study stays loaded until
        // goldenValuesOnPaper replaces it at the end.
        window_->OpenProject(WriteThreeSiteStudy(folder_));
        QCOMPARE(window_->Study.Sites.count(), 3);
        window_->UserName = QStringLiteral("jsmith");
    }

    void cleanupTestCase() { window_.reset(); }

    void itemsFollowTheSelection()
    {
        // With no selection (-1) both data items are disabled. Selecting site 0 enables both.
        for (const int index : {-1, 0}) {
            window_->SitesPage->SectionLB->selectIndex(index);
            emit window_->Print1->aboutToShow();
            QCOMPARE(window_->Dataforcurrentsite1->isEnabled(), index >= 0);
            QCOMPARE(window_->Dataforallsites1->isEnabled(), index >= 0);
        }
    }

    void allSitesTwoToAPortraitPage()
    {
        // Site 2 is selected, yet the all-sites preview still opens on page 1.
        openPreview(window_->Dataforallsites1, 2, [this](FlowResultsPreview &preview) {
            QCOMPARE(int(preview.Kind), int(TDataPrevFrm::AllSitesKind));
            QCOMPARE(preview.PageLabel->text(), QStringLiteral("of 2"));
            QCOMPARE(preview.CurrentPage(), 1);
            QVERIFY(preview.Title.isEmpty());
            QCOMPARE(preview.UserName, QStringLiteral("jsmith"));
            QCOMPARE(preview.WindowBounds(), window_->WindowBounds());

            PrintRequest asked;
            const QString pdf = print(preview, Pages(1, 2), &asked);
            QCOMPARE(asked.allowRange, true);
            QCOMPARE(PdfProbe::pageCount(pdf), 2);
            const QString first = PdfProbe::text(pdf, 1);
            const QString second = PdfProbe::text(pdf, 2);
            QVERIFY(first.contains(QStringLiteral("Site 1")) && first.contains(QStringLiteral("Site 2")));
            QVERIFY(second.contains(QStringLiteral("Site 3")) && !second.contains(QStringLiteral("Site 2")));
            // An A4 page is 842 points high, so halfway is 421 points.
            const double halfA4 = 842 / 2.0;
            QVERIFY2(LowestWordBottom(pdf, 2, QStringLiteral("jsmith")) < halfA4, "page 2's lower half is empty");
            // Page 1 holds two sites, so its words reach below the halfway line.
            QVERIFY(LowestWordBottom(pdf, 1, QStringLiteral("jsmith")) > halfA4);
            for (int q = 0; q < QuantityCount; ++q) {
                // Each caption appears once for each site on the page: twice on page 1 and once on
                // page 2.
                QCOMPARE(first.count(ParameterCaption(q)), 2);
                QCOMPARE(second.count(ParameterCaption(q)), 1);
            }
            for (int page : {1, 2}) {
                QCOMPARE(PdfProbe::orientation(pdf, page), QStringLiteral("portrait"));
                // The name is the last line of the sheet, at its foot.
                QCOMPARE(PdfProbe::text(pdf, page).trimmed().split('\n').last().trimmed(), QStringLiteral("jsmith"));
            }
        });
    }

    void allSitesCopiesAndTheCurrentPage()
    {
        openPreview(window_->Dataforallsites1, 0, [this](FlowResultsPreview &preview) {
            struct Case {
                PrintChoice choice;
                QStringList sheets;
            };
            // Page 2 is made current so that the current-page range prints only that page.
            preview.PageUpDn->setValue(2);
            // Page 1 starts with site 1 and page 2 with site 3, so "1" and "3" mark the pages.
            // Collated copies alternate the pages, while uncollated copies repeat each page in
            // turn.
            const Case cases[] = {
                {Pages(1, 2, 2, true), {"1", "3", "1", "3"}},
                {Pages(1, 2, 2, false), {"1", "1", "3", "3"}},
                {Pages(2, 2, 1, true, PrintChoice::Range::CurrentPage), {"3"}},
            };
            for (const Case &c : cases)
                QCOMPARE(SheetsIn(print(preview, c.choice), QStringLiteral("Site ")), c.sheets);
        });
    }

    void currentSiteOnOnePageUnderItsTitle()
    {
        openPreview(window_->Dataforcurrentsite1, 1, [this](FlowResultsPreview &preview) {
            QCOMPARE(int(preview.Kind), int(TDataPrevFrm::CurrentSiteKind));
            QCOMPARE(preview.Title, QStringLiteral("Information for site 2"));
            QCOMPARE(preview.PageLabel->text(), QStringLiteral("of 1"));

            PrintRequest asked;
            const QString pdf = print(preview, Pages(1, 1), &asked);
            // A one-page current-site print offers no page range.
            QCOMPARE(asked.allowRange, false);
            QCOMPARE(PdfProbe::pageCount(pdf), 1);
            const QString text = PdfProbe::text(pdf);
            QVERIFY(text.contains(QStringLiteral("Information for site 2")));
            // The current-site page carries only its title and no "Site 2" heading.
            QVERIFY(!text.contains(QStringLiteral("Site 2")));
            QVERIFY2(text.contains(QStringLiteral("3.00")), "the width of site 2");
        });
    }

    void goldenValuesOnPaper()
    {
        // This replaces the three-site study in the shared window, which is why this slot comes
        // last.
        window_->OpenProject(QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/eddyworks/golden.ew"));
        openPreview(window_->Dataforcurrentsite1, 0, [this](FlowResultsPreview &preview) {
            const QString text = PdfProbe::text(print(preview, Pages(1, 1)));
            // The same nine table values that the golden site-table test in the site pages
            // expects.
            for (const char *value : {"2.50", "2.00", "0.17", "0.333", "2.24", "0.15", "0.567", "0.189", "3.00"})
                QVERIFY2(text.contains(QLatin1String(value)), value);
        });
    }
};

QTEST_MAIN(SitePrintTest)
#include "SitePrintTest.moc"
