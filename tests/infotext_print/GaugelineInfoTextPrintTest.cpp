/*
 * Checks Gaugeline's Information text item. It is disabled until FormCreate and enabled after.
 * With the main window covering the whole available screen, the preview keeps its own narrower
 * size, stays on the screen and is centred on the main window. The preview also shows the home
 * page from page 1. The Information page's print button opens exactly one preview.
 */
#include "gaugeline/DataMain.h"
#include "tests/infotext_print/InfoTextPrintCommand.h"

#include "common/frame/ScreenWidth.h"
#include "common/info/InformationPage.h"
#include "platform/ContentPaths.h"
#include "platform/SettingsStore.h"

#include <QScreen>
#include <QTest>
#include <QToolButton>

class GaugelineInfoTextPrintTest : public QObject {
    Q_OBJECT

private:
    static std::unique_ptr<TDataMainFrm> create()
    {
        SetScreenWidthSource([] { return 1280; });
        ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Gaugeline"));
        auto w = std::make_unique<TDataMainFrm>();
        w->UseSettingsStore(std::make_unique<MemorySettingsStore>());
        return w;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Gaugeline's preview keeps its own size, centred on the main window, and
    // shows a whole page fitted to its height.
    void theMenuItemOpensThePreviewCentredOnTheWindow()
    {
        const auto w = create();
        QVERIFY(!EnabledAsMenuOpens(*w));
        w->FormCreate({QStringLiteral("gaugeline")});
        QCOMPARE(InformationTextItem(*w)->text(), QStringLiteral("Information text"));
        QVERIFY(EnabledAsMenuOpens(*w));
        // The whole of the offscreen screen, which the preview cannot outgrow.
        const QRect screen = w->screen()->availableGeometry();
        w->SetWindowBounds(WinRect::fromQRect(screen));
        PreviewCatcher catcher;
        InformationTextItem(*w)->trigger();
        QVERIFY(catcher.opened);
        QVERIFY(ShowsTheHomePage(*catcher.opened));
        const WinRect main = w->WindowBounds();
        const WinRect preview = catcher.opened->bounds;
        QVERIFY(catcher.opened->size.width() < main.width());
        QVERIFY(screen.contains(preview.toQRect()));
        // Left plus right is twice the horizontal centre, so a difference of at most 2 in these
        // sums means the centres lie within 1 px. The next line does the same vertically.
        QVERIFY(qAbs((preview.Left + preview.Right) - (main.Left + main.Right)) <= 2);
        QVERIFY(qAbs((preview.Top + preview.Bottom) - (main.Top + main.Bottom)) <= 2);
    }

    void theInformationToolbarPrintsToo()
    {
        const auto w = create();
        w->FormCreate({QStringLiteral("gaugeline")});
        PreviewCatcher catcher;
        QVERIFY(w->InfoPage->HTMLPrintBtn->isEnabled());
        w->InfoPage->HTMLPrintBtn->click();
        QCOMPARE(catcher.count, 1);
    }
};

QTEST_MAIN(GaugelineInfoTextPrintTest)
#include "GaugelineInfoTextPrintTest.moc"
