/*
 * Drives a started Gravelon window through its graph pages. It covers the Zingg diagram the window
 * opens on and the sieve-mode bar and cumulative charts. It also covers the BedloadGraphs object,
 * which is built only when first needed, and the summary splitter's share, kept in settings as
 * parts per thousand. The graph-style dialog is answered from a queued callback. Each test builds
 * its own window through Start, whose settings callback runs before FormCreate so the window reads
 * those values as it starts.
 */
#include "Gravelon/BedLoad.h"
#include "bedloadmodel/widgets/BedloadGraphs.h"
#include "bedloadmodel/widgets/QbGraphProps.h"
#include "common/controls/ColorPalette.h"
#include "common/frame/ScreenWidth.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/DataGrid.h"

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

#include <functional>
#include <memory>

namespace {

// settings: what the user's settings hold before the start.
std::unique_ptr<TGravelonFrm> Start(const std::function<void(SettingsStore &)> &settings = {})
{
    // Reports a 1024-pixel screen width to the window before it is constructed.
    SetScreenWidthSource([] { return 1024; });
    ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Gravelon"));
    auto window = std::make_unique<TGravelonFrm>();
    window->UseSettingsStore(std::make_unique<MemorySettingsStore>());
    // Runs before FormCreate, so anything written here is present when the window reads its
    // settings.
    if (settings)
        settings(window->Settings());
    window->FormCreate({QStringLiteral("gravelon")});
    return window;
}

// Answers the graph-style dialog once it shows.
void AnswerDialog(std::function<void(bedloadmodel::TGPropFrm &)> answer)
{
    // A zero-delay timer fires only once the modal dialog's event loop is running, so
    // activeModalWidget is that dialog. A failing QVERIFY returns from this lambda, not from the
    // test slot.
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<bedloadmodel::TGPropFrm *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(*dialog);
    });
}

} // namespace

class GravelonGraphsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { SetScreenWidthSource({}); }

    void startsOnAnEmptyZinggDiagramWithItsCommandsReady()
    {
        const auto w = Start();
        BedloadGraphs &g = w->ReadyGraphs();
        QCOMPARE(g.Chart->chart()->title(), QStringLiteral("Zingg diagram"));
        // Both guide series on an empty Zingg diagram hold two points each.
        QVERIFY(g.Series3->count() == 2 && g.Series4->count() == 2);
        QCOMPARE(g.Series3->pen().width(), 2);
        // The bar and cumulative toggles belong to sieve mode, so they stay hidden on the Zingg
        // diagram.
        for (QAction *toggle : g.ModeToggles)
            QVERIFY(!toggle->isVisible());
        QCOMPARE(w->FormatGraphBtn->text(), QStringLiteral("Format graph"));
        QCOMPARE(w->CopyGraphBtn->text(), QStringLiteral("Copy graph"));
        QCOMPARE(g.ModeToggles[0]->text(), QStringLiteral("Bar chart"));
        QCOMPARE(g.ModeToggles[1]->text(), QStringLiteral("Cumulative graph"));
        QCOMPARE(w->FormatSummaryBtn->text(), QStringLiteral("Format summary graph"));
        QCOMPARE(w->SummarySplitter->widget(0), g.SumChart);
        QCOMPARE(w->SummarySplitter->widget(1), g.SumGrid);
        QVERIFY(g.SizeBtn->isChecked());
        for (QAction *item : {w->CopySiteGraph, w->CopySummaryData, w->CopySummaryGraph})
            QVERIFY2(item->isEnabled(), qPrintable(item->text()));
    }

    // A little over half the page at first; a share kept in the settings
    // when there is one.
    void theSummaryGraphTakesItsShareOfThePage_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<double>("share");
        // With nothing stored, the top pane takes about 56 percent. A stored 333 means parts per
        // thousand, so it takes about a third.
        QTest::newRow("nothing stored") << -1 << 0.56;
        QTest::newRow("a third stored") << 333 << 0.333;
    }

    void theSummaryGraphTakesItsShareOfThePage()
    {
        QFETCH(int, stored);
        QFETCH(double, share);
        const auto w = Start([stored](SettingsStore &store) {
            if (stored >= 0)
                store.writeInt32(QStringLiteral("Gravelon/SummaryGraphShare"), stored);
        });
        w->resize(1000, 700);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->RightPC->setCurrentWidget(w->SummaryTab);
        // Waits until the splitter has been laid out at its shown height before measuring.
        QTRY_VERIFY(w->SummarySplitter->height() > 300);
        const QList<int> sizes = w->SummarySplitter->sizes();
        // A tolerance of 0.02 absorbs the splitter handle and pixel rounding.
        QVERIFY2(qAbs(double(sizes[0]) / (sizes[0] + sizes[1]) - share) < 0.02,
                 qPrintable(QStringLiteral("%1 : %2").arg(sizes[0]).arg(sizes[1])));
    }

    // The share goes back to the settings at the end of the run: the stored
    // one when the Summary page was not shown or its handle not moved, the
    // user's when they moved it.
    void theSummaryGraphKeepsItsShareThroughARun_data()
    {
        QTest::addColumn<bool>("summaryShown");
        QTest::addColumn<int>("dragBy");
        QTest::addColumn<int>("kept"); // -1: about what the handle was dragged to
        QTest::newRow("only the Graphs page") << false << 0 << 333;
        QTest::newRow("the Summary page, handle left") << true << 0 << 333;
        QTest::newRow("the handle moved down") << true << 60 << -1;
    }

    void theSummaryGraphKeepsItsShareThroughARun()
    {
        QFETCH(bool, summaryShown);
        QFETCH(int, dragBy);
        QFETCH(int, kept);
        const auto w = Start(
            [](SettingsStore &store) { store.writeInt32(QStringLiteral("Gravelon/SummaryGraphShare"), 333); });
        w->resize(1000, 700);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The Graphs page comes first, so the "only the Graphs page" row never shows the summary
        // splitter, even though the splitter already exists.
        w->RightPC->setCurrentWidget(w->GraphTab);
        QVERIFY(w->SummarySplitter);
        int expected = kept;
        if (summaryShown) {
            w->RightPC->setCurrentWidget(w->SummaryTab);
            QTRY_VERIFY(w->SummarySplitter->height() > 300);
        }
        if (dragBy != 0) {
            QSplitterHandle *handle = w->SummarySplitter->handle(1);
            const QPoint grip = handle->rect().center();
            QTest::mousePress(handle, Qt::LeftButton, {}, grip);
            QTest::mouseMove(handle, grip + QPoint(0, dragBy));
            QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(0, dragBy));
            const QList<int> sizes = w->SummarySplitter->sizes();
            // The dragged share, converted to parts per thousand in the same integer form that the
            // settings hold.
            expected = 1000 * sizes[0] / (sizes[0] + sizes[1]);
            // Dragging the handle down by 60 pixels has to enlarge the top pane well past the
            // stored third.
            QVERIFY2(expected > 333 + 20, qPrintable(QString::number(expected)));
        }
        // Yes answers the question asked on leaving the program. The share is written to the
        // settings as the window closes.
        ScriptedPrompter prompter({MsgAnswer::Yes}); // leaving the program
        QVERIFY(w->close());
        // A missing key reads as -1, so a share that was never written fails the comparison.
        QCOMPARE(w->Settings().readInt32(QStringLiteral("Gravelon/SummaryGraphShare")).value_or(-1), expected);
    }

    void theSieveModeShowsTheBarsOrTheCumulativeCurve()
    {
        const auto w = Start();
        BedloadGraphs &g = w->ReadyGraphs();
        // The slider's maximum is 10 km, well inside sieve mode.
        w->RiverHsb->setValue(w->RiverHsb->maximum()); // 10 km: sieve mode
        QCOMPARE(g.Chart->chart()->title(), QStringLiteral("Distribution graph"));
        QVERIFY(g.ModeToggles[0]->isVisible());
        // The Graphs page with no site in sieve mode shows the cumulative graph.
        w->RightPC->setCurrentWidget(w->GraphTab);
        // On the Graphs page with no sieve site, the chart shows the cumulative graph instead of
        // the bars.
        QCOMPARE(g.Chart->chart()->title(), QStringLiteral("Cumulative frequency graph"));
        QCOMPARE(w->ChartModeFor(1.5f), int(ChartZingg));
        // ChartModeFor picks the Zingg diagram below 3 km. In sieve mode it follows the toggles,
        // so triggering the second toggle turns 5 km into the cumulative chart.
        QCOMPARE(w->ChartModeFor(5), int(ChartDistribution));
        g.ModeToggles[1]->trigger();
        QCOMPARE(w->ChartModeFor(5), int(ChartCumulative));
    }

    // What the pages hold is built when first needed, showing what the window
    // showed meanwhile.
    void theGraphPagesAreBuiltWhenFirstShown()
    {
        const auto w = Start();
        // Graphs stays null through slider changes and is built only when a graph page is shown.
        QVERIFY(!w->Graphs);
        w->RiverHsb->setValue(w->RiverHsb->maximum()); // 10 km: sieve mode
        QVERIFY(!w->Graphs);
        w->RightPC->setCurrentWidget(w->SummaryTab);
        QVERIFY(w->Graphs);
        BedloadGraphs &g = *w->Graphs;
        QCOMPARE(g.Chart->chart()->title(), QStringLiteral("Distribution graph"));
        QVERIFY(g.ModeToggles[0]->isVisible());
        QVERIFY(g.Series3->count() == 2 && g.Series4->count() == 2);
        // ReadyGraphs returns the object already built rather than a new one.
        QCOMPARE(&w->ReadyGraphs(), &g);
    }

    void formatGraphRestylesAndMarksTheStudyChanged()
    {
        const auto w = Start();
        w->ReadyGraphs();
        // FileState 0 is the fresh, unchanged study. Accepting a style change moves 0 to 1, and 2
        // to 3.
        QCOMPARE(int(w->FileState), 0);
        AnswerDialog([](bedloadmodel::TGPropFrm &dialog) {
            QCOMPARE(int(dialog.Record().Kind), 8); // the Zingg diagram is shown
            dialog.PtPalette->choose(QColor(0, 255, 0));
            QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        });
        w->FormatGraphBtn->click();
        QCOMPARE(w->Study.Styles.Style(SeriesRole::Zingg).PointColor, 0x00FF00u);
        QCOMPARE(int(w->FileState), 1);

        w->FileState = 2;
        AnswerDialog([](bedloadmodel::TGPropFrm &dialog) {
            QCOMPARE(int(dialog.Record().Kind), 4);
            dialog.PtSizeUpDn->setValue(7);
            QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        });
        w->FormatSummaryBtn->click();
        // The summary dialog edits the Summary role's style, not the Zingg one.
        QCOMPARE(w->Study.Styles.Style(SeriesRole::Summary).Size, 7);
        QCOMPARE(int(w->FileState), 3);

        w->FileState = 2;
        AnswerDialog([](bedloadmodel::TGPropFrm &dialog) {
            dialog.PtPalette->choose(QColor(0, 0, 255));
            // Cancel discards the blue chosen in the dialog, so the colour and FileState stay as
            // they were.
            QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
        });
        w->FormatGraphBtn->click();
        QCOMPARE(w->Study.Styles.Style(SeriesRole::Zingg).PointColor, 0x00FF00u);
        QCOMPARE(int(w->FileState), 2);
    }

    void formatGraphEditsTheBarsUnderTheBarToggle()
    {
        const auto w = Start();
        w->ReadyGraphs();
        // The maximum position is sieve mode, so the Format graph dialog edits the bar series
        // shown under the bar toggle.
        w->RiverHsb->setValue(w->RiverHsb->maximum());
        AnswerDialog([](bedloadmodel::TGPropFrm &dialog) {
            QCOMPARE(int(dialog.Record().Kind), 1);
            dialog.BarHsb->setValue(50);
            QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        });
        w->FormatGraphBtn->click();
        // The bar width chosen in the dialog reaches the chart's bar settings.
        QCOMPARE(w->ReadyGraphs().Chart->bars().widthPercent, 50);
    }
};

QTEST_MAIN(GravelonGraphsTest)
#include "GravelonGraphsTest.moc"
