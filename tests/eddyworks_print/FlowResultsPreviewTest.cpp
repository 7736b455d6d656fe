#include "../common_print/PdfProbe.h"
#include "DataPreview.h"
#include "FlowGraph.h"
#include "PrinterService.h"
#include "WinCanvas.h"

#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A study of n sites whose width grows and velocity falls downstream.
class StudyHost : public FlowGraphHost {
public:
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
    const SiteList &GraphSites() const override { return sites; }
    const TCalcOptions &GraphCalcOptions() const override { return options; }
    TGraphOptions &WindowGraphOptions() override { return graphOptions; }
    void GraphOptionsApplied() override {}

    SiteList sites;
    TCalcOptions options;
    TGraphOptions graphOptions;
};

struct Study {
    explicit Study(int n) : host(n), owner(new QWidget), graph(host, owner.get())
    {
        graph.Chart->resize(500, 500);
        graph.SetupStatGrid(400, owner->font());
        graph.DrawGraph(host.graphOptions);
    }
    StudyHost host;
    std::unique_ptr<QWidget> owner;
    FlowGraph graph;
};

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
    QTemporaryDir folder_;
    int files_ = 0;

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
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
    }

    void summaryOverTwoLandscapePages()
    {
        nextPdf();
        // The columns a page holds, from a one-site preview.
        Study probe(1);
        TDataPrevFrm one(probe.host, probe.graph, FlowResultsPreview::SummaryKind, 0);
        QImage scratch(1, 1, QImage::Format_ARGB32);
        QPainter painter(&scratch);
        PainterCanvas canvas(painter, 600, 600, TextMeasure::Font);
        const int C = ColumnsPerPage(canvas, one.printout());
        painter.end();

        Study study(C + 1);
        TDataPrevFrm preview(study.host, study.graph, FlowResultsPreview::SummaryKind, 0);
        QCOMPARE(preview.PageUpDn->maximum(), 2);
        QCOMPARE(preview.PageLabel->text(), QStringLiteral("of 2"));
        QCOMPARE(preview.currentPage(), 1);
        preview.Title = QStringLiteral("Test");
        preview.UserName = QStringLiteral("ann");
        const QString pdf = nextPdf();
        ScriptedPrintDialog dialog;
        dialog.push(AllPages(2));
        preview.PrintBtn->trigger();
        QCOMPARE(PdfProbe::pageCount(pdf), 2);
        for (int page : {1, 2}) {
            QCOMPARE(PdfProbe::orientation(pdf, page), QStringLiteral("landscape"));
            QVERIFY(PdfProbe::text(pdf, page).contains(QStringLiteral("Test")));
            QVERIFY(PdfProbe::text(pdf, page).contains(QStringLiteral("ann")));
            QVERIFY(PdfProbe::text(pdf, page).contains(QStringLiteral("Site number")));
        }
        const QString second = PdfProbe::text(pdf, 2);
        QVERIFY(second.contains(QString::number(C + 1)));
        QVERIFY(!second.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(C))));
        QCOMPARE(PrinterService::instance().printer().pageLayout().orientation(), QPageLayout::Portrait);
    }

    void graphPageIsVectors()
    {
        Study study(6);
        TDataPrevFrm preview(study.host, study.graph, FlowResultsPreview::GraphKind, 0);
        QCOMPARE(preview.PageUpDn->maximum(), 1);
        const QString pdf = nextPdf();
        ScriptedPrintDialog dialog;
        dialog.push(AllPages(1));
        preview.PrintBtn->trigger();
        QCOMPARE(dialog.requests().at(0).allowRange, false);
        QCOMPARE(PdfProbe::pageCount(pdf), 1);
        QCOMPARE(PdfProbe::orientation(pdf, 1), QStringLiteral("portrait"));
        const QString text = PdfProbe::text(pdf);
        const QString xTitle = study.graph.Chart->chart()->axes(Qt::Horizontal).at(0)->titleText();
        const QString yTitle = study.graph.Chart->chart()->axes(Qt::Vertical).at(0)->titleText();
        QVERIFY2(text.simplified().contains(xTitle.simplified().left(12)), qPrintable(xTitle));
        QVERIFY2(text.simplified().contains(yTitle.simplified().left(12)), qPrintable(yTitle));
        QVERIFY(text.contains(QStringLiteral("Spearman's rank")));
        QVERIFY(PdfProbe::images(pdf).isEmpty());
    }
};

QTEST_MAIN(FlowResultsPreviewTest)
#include "FlowResultsPreviewTest.moc"
