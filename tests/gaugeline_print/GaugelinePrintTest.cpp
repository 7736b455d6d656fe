// Gaugeline's print commands: the File > Print items follow the selection and
// the edit state, the toolbars' items are always there, and each opens the
// results preview of its kind on the work area, after the name dialog.
#include "common/controls/SiteListBox.h"
#include "common/frame/UserInfo.h"
#include "gaugeline/DataPP.h"
#include "platform/widgets/PrinterService.h"
#include "tests/eddyworks_print/ChartAboveTable.h"
#include "tests/gaugeline/GaugelineTestWindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPrinter>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

const QString Golden = QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/gaugeline/golden.gn");

// What a print command showed.
struct Opened {
    int kind = -1;
    int pages = 0;
    QString userName;
    WinRect bounds;
    TCalcOptions options;
};

} // namespace

class GaugelinePrintTest : public QObject {
    Q_OBJECT

private:
    std::optional<Opened> opened_;

    void recordPreviews()
    {
        FlowPreviewShow::install([this](FlowResultsPreview &preview) {
            opened_ = Opened{preview.Kind, preview.PageUpDn->maximum(), preview.UserName, preview.WindowBounds(),
                             static_cast<TDataPPFrm &>(preview).CalcOptions};
        });
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        recordPreviews();
    }

    void cleanupTestCase()
    {
        FlowPreviewShow::install({});
        SetNameAsker({});
    }

    void init() { opened_.reset(); }

    void menuItemsFollowTheSelectedSiteWhileBrowsing()
    {
        auto w = startWindow();
        const auto menuEnabled = [&w] {
            emit w->Print1->aboutToShow();
            return w->PrintResults1->isEnabled() && w->PrintGraph1->isEnabled();
        };
        QVERIFY(!menuEnabled());
        w->openNamedProject(Golden);
        w->SitesPage->SectionLB->selectIndex(-1);
        QVERIFY(!menuEnabled());
        w->SitesPage->SectionLB->selectIndex(0);
        QVERIFY(menuEnabled());
        w->SitesPage->EditSection1Execute();
        QVERIFY(w->EditState != 0);
        QVERIFY(!menuEnabled());
        // The toolbars' items are there in every state.
        for (QAction *item : {w->PrintBtn, w->PrintResults2, w->PrintGraphBtn})
            QVERIFY2(item->isEnabled(), qPrintable(item->text()));
        QCOMPARE(w->PrintGraphBtn->toolTip(), QStringLiteral("Print graph"));
        QCOMPARE(w->PrintBtn->menu(), w->PrintPopup);
        QCOMPARE(w->PrintPopup->actions(), (QList<QAction *>{w->PrintResults2, w->PrintSite2}));
    }

    void everyPrintCommandOpensItsKind()
    {
        auto w = startWindow();
        w->openNamedProject(Golden);
        w->SitesPage->SectionLB->selectIndex(0);
        QVERIFY(w->UserName.isEmpty());
        SetNameAsker([](const QWidget *) { return std::optional<QString>(QStringLiteral("Ann")); });
        struct Case {
            QAction *item;
            int kind;
        };
        const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
        for (const Case c : {Case{w->PrintResults1, 0}, Case{w->PrintResults2, 0}, Case{w->PrintGraph1, 1},
                             Case{w->PrintGraphBtn, 1}}) {
            opened_.reset();
            emit w->Print1->aboutToShow(); // the menu's items are enabled as it opens
            c.item->trigger();
            QVERIFY2(opened_, qPrintable(c.item->text()));
            QCOMPARE(opened_->kind, c.kind);
            QCOMPARE(opened_->pages, 1);
            QCOMPARE(opened_->userName, QStringLiteral("Ann"));
            QCOMPARE(opened_->bounds, WinRect::fromQRect(workArea));
            QCOMPARE(opened_->options.AreaMethod, w->CalcOptions.AreaMethod);
            QCOMPARE(opened_->options.PerimeterMethod, w->CalcOptions.PerimeterMethod);
        }
        // The name lasts until the program ends: no second question.
        SetNameAsker([](const QWidget *) -> std::optional<QString> {
            QTest::qFail("asked again", __FILE__, __LINE__);
            return std::nullopt;
        });
        w->PrintResults2->trigger();
    }

    void cancelledNameOpensNothingAndAsksAgain()
    {
        auto w = startWindow();
        int asked = 0;
        SetNameAsker([&asked](const QWidget *) {
            ++asked;
            return std::optional<QString>();
        });
        // With no site the toolbar's commands still open their pages.
        w->PrintGraphBtn->trigger();
        QVERIFY(!opened_);
        w->PrintGraphBtn->trigger();
        QCOMPARE(asked, 2);
        SetNameAsker([](const QWidget *) { return std::optional<QString>(QStringLiteral("Bo")); });
        w->PrintGraphBtn->trigger();
        QVERIFY(opened_);
        QCOMPARE(opened_->kind, 1);
    }

    // The chart is laid out at its on-screen width: a chart that never was
    // would leave the page without a graph.
    void printedGraphHoldsTheChartAsText()
    {
        auto w = startWindow();
        w->openNamedProject(Golden);
        w->SitesPage->SectionLB->selectIndex(0);
        w->ShowPage(2);
        w->DrawGraph();
        w->UserName = QStringLiteral("Ann");
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("graph.pdf"));
        PrinterService::instance().usePdfFile(pdf);
        ScriptedPrintDialog dialog;
        // The file typed into the dialog: the printer names it after the printout.
        dialog.onPrinter = [pdf](QPrinter &printer) { printer.setOutputFileName(pdf); };
        PrintChoice one;
        dialog.push(one);
        FlowPreviewShow::install([](FlowResultsPreview &preview) { preview.PrintBtn->trigger(); });
        w->PrintGraphBtn->trigger();
        recordPreviews();
        QCOMPARE(PdfProbe::pageCount(pdf), 1);
        QCOMPARE(AxisTitlesMissingAboveTable(pdf, *w->Flow->Chart), QStringList());
        QVERIFY(PdfProbe::text(pdf).contains(QStringLiteral("Ann")));
    }
};

QTEST_MAIN(GaugelinePrintTest)
#include "GaugelinePrintTest.moc"
