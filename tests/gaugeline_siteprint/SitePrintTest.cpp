// Gaugeline's "Data for sites" from the menu and the toolbar's drop-down to
// paper: one page per site, opening at the selected site's page, with the
// photograph beside the data box; a photograph that cannot be converted is
// left out and a study without sites prints its one page.
#include "common/controls/SiteListBox.h"
#include "gaugeline/DataPP.h"
#include "platform/WholeFile.h"
#include "platform/widgets/PrinterService.h"
#include "rivermodel/GnProject.h"
#include "tests/common_print/PdfProbe.h"
#include "tests/common_print/PrintScript.h"
#include "tests/common_print/WideningSites.h"
#include "tests/gaugeline/GaugelineTestWindow.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Returns empty bytes when the fixture cannot be opened, so the study is still written.
QByteArray Photo(const char *name)
{
    QFile file(QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/photos/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Three sites: the first with a portrait photograph, the second with a
// bitmap too small to convert for printing (under 32 bytes of pixels), the
// third without.
QString WriteThreeSiteStudy(const QTemporaryDir &folder)
{
    GnProject project;
    project.Sites = WideningSites<TExRiverSite>(3);
    for (int i = 0; i < 3; ++i)
        project.Sites[std::size_t(i)].GridRef = QByteArray("SK 12") + char('0' + i) + " 456";
    project.Sites[0].Picture = SitePhoto::fromBytes(Photo("site-12x16.jpg"));
    project.Sites[1].Picture = SitePhoto::fromBytes(Photo("site-2x2.bmp"));
    const QString file = folder.filePath(QStringLiteral("three.gn"));
    WriteWholeFile(file, writeGnProject(project));
    return file;
}

} // namespace

class GaugelineSitePrintTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QString study_;

    // Prints every page, from 1 to the page spin box's maximum, into a PDF in the test's temporary
    // folder.
    QString printAll(FlowResultsPreview &preview, const QString &name)
    {
        const QString pdf = folder_.filePath(name);
        PrintToPdf(preview, pdf, Pages(1, preview.PageUpDn->maximum()));
        return pdf;
    }

private slots:
    void initTestCase()
    {
        // Test mode keeps QStandardPaths locations apart from the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
        study_ = WriteThreeSiteStudy(folder_);
    }

    void menuItemWhileBrowsingAndDropDownAlways()
    {
        auto w = startWindow();
        w->openNamedProject(study_);
        // Selects a site and sends aboutToShow, because that is what refreshes the menu item's
        // enabled state before it is read.
        const auto enabled = [&w](int index) {
            w->SitesPage->SectionLB->selectIndex(index);
            emit w->Print1->aboutToShow();
            return w->PrintSite1->isEnabled();
        };
        QCOMPARE(w->Study.Sites.count(), 3);
        // With no site selected, the menu item stays disabled.
        QVERIFY(!enabled(-1));
        QVERIFY(enabled(1));
        // While a site is being edited, the menu item is disabled, but the toolbar's drop-down
        // item stays enabled and is in its popup.
        w->SitesPage->EditSection1Execute();
        emit w->Print1->aboutToShow();
        QVERIFY(!w->PrintSite1->isEnabled());
        QVERIFY(w->PrintSite2->isEnabled());
        QVERIFY(w->PrintPopup->actions().contains(w->PrintSite2));
    }

    void opensAtTheSelectedSiteAndPrintsEveryPage()
    {
        auto w = startWindow();
        w->openNamedProject(study_);
        w->UserName = QStringLiteral("Ann");
        // Selecting index 2, the third site, makes the preview open on page 3.
        w->SitesPage->SectionLB->selectIndex(2);
        emit w->Print1->aboutToShow();
        const bool opened = OpensPreview<FlowResultsPreview>(w->PrintSite1, [this](FlowResultsPreview &preview) {
            QCOMPARE(int(preview.Kind), int(TDataPPFrm::SitesKind));
            QCOMPARE(preview.PageLabel->text(), QStringLiteral("of 3"));
            QCOMPARE(preview.CurrentPage(), 3);
            QVERIFY(!preview.Landscape());

            const QString pdf = printAll(preview, QStringLiteral("sites.pdf"));
            QCOMPARE(PdfProbe::pageCount(pdf), 3);
            for (int page = 1; page <= 3; ++page) {
                const QString text = PdfProbe::text(pdf, page);
                QVERIFY2(text.contains(QStringLiteral("Site %1").arg(page)), qPrintable(text));
                QVERIFY(text.contains(QStringLiteral("Grid reference")));
                // Page p shows grid reference SK 12(p−1) 456 and a width of p + 1, which means
                // WideningSites gives widths 2, 3 and 4.
                QVERIFY(text.contains(QStringLiteral("SK 12%1 456").arg(page - 1)));
                QVERIFY2(text.contains(QStringLiteral("%1.00").arg(page + 1)), "the width");
                QVERIFY(text.contains(QStringLiteral("Ann")));
                QCOMPARE(PdfProbe::orientation(pdf, page), QStringLiteral("portrait"));
            }
            // The portrait photograph prints; the one that cannot be converted is left out.
            const QStringList images = PdfProbe::images(pdf);
            QCOMPARE(images.size(), 1);
            // The single image entry must begin with 1, matching the first page, whose site has
            // the portrait photograph.
            QVERIFY2(images[0].trimmed().startsWith(QLatin1String("1 ")), qPrintable(images[0]));
        });
        QVERIFY(opened);

        // With no selection, the drop-down item opens the preview on page 1.
        w->SitesPage->SectionLB->selectIndex(-1);
        QVERIFY(OpensPreview<FlowResultsPreview>(
            w->PrintSite2, [](FlowResultsPreview &preview) { QCOMPARE(preview.CurrentPage(), 1); }));
    }

    void studyWithoutSitesPrintsItsOnePage()
    {
        auto w = startWindow();
        w->UserName = QStringLiteral("Ann");
        // No study is opened, so the window's study has no sites, yet one page is still printed.
        const bool opened = OpensPreview<FlowResultsPreview>(w->PrintSite2, [this](FlowResultsPreview &preview) {
            QCOMPARE(preview.PageLabel->text(), QStringLiteral("of 1"));
            const QString pdf = printAll(preview, QStringLiteral("empty.pdf"));
            QCOMPARE(PdfProbe::pageCount(pdf), 1);
            const QString text = PdfProbe::text(pdf);
            QVERIFY(text.contains(QStringLiteral("Site 1")));
            QVERIFY(text.contains(QStringLiteral("Direction of flow")));
        });
        QVERIFY(opened);
    }
};

QTEST_MAIN(GaugelineSitePrintTest)
#include "SitePrintTest.moc"
