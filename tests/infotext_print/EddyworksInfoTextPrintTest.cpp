/*
 * Checks Eddyworks' File > Print > Information text item. It is disabled until FormCreate shows a
 * page and enabled after. The preview it opens shows the home page from page 1 on the main
 * window's bounds, clipped to the screen when the window reaches past it. The Information page's
 * print button opens one preview of that page. PreviewCatcher replaces running the preview, so
 * each test reads what was opened.
 */
#include "eddyworks/GeogMain.h"
#include "tests/infotext_print/InfoTextPrintCommand.h"

#include "common/frame/ScreenWidth.h"
#include "common/info/InformationPage.h"
#include "platform/ContentPaths.h"
#include "platform/SettingsStore.h"

#include <QScreen>
#include <QTest>
#include <QToolButton>

class EddyworksInfoTextPrintTest : public QObject {
    Q_OBJECT

private:
    // The ShowPicture hook is set to a lambda that does nothing with its arguments. FormCreate is
    // left to each test, so the item's state can be checked before any page exists.
    static std::unique_ptr<TGMainFrm> create()
    {
        SetScreenWidthSource([] { return 1280; });
        ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Eddyworks"));
        auto w = std::make_unique<TGMainFrm>();
        w->UseSettingsStore(std::make_unique<MemorySettingsStore>());
        w->ShowPicture = [](const QString &, int, bool) {};
        return w;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theMenuItemFollowsThePageAndOpensThePreviewOnTheWindow()
    {
        const auto w = create();
        QVERIFY(!EnabledAsMenuOpens(*w)); // no page shown yet
        w->FormCreate({QStringLiteral("eddyworks")});
        QCOMPARE(InformationTextItem(*w)->text(), QStringLiteral("Information text"));
        QVERIFY(EnabledAsMenuOpens(*w));
        w->SetWindowBounds(WinRect(40, 30, 760, 560));
        PreviewCatcher catcher;
        InformationTextItem(*w)->trigger();
        QVERIFY(catcher.opened);
        QVERIFY(ShowsTheHomePage(*catcher.opened));
        QCOMPARE(catcher.opened->bounds, w->WindowBounds());

        // A window reaching past the screen: the preview keeps to the screen.
        const QRect screen = w->screen()->availableGeometry();
        w->SetWindowBounds(WinRect::fromQRect(screen.adjusted(40, 30, 200, 120)));
        PreviewCatcher larger;
        InformationTextItem(*w)->trigger();
        QVERIFY(larger.opened);
        // The bounds adjusted by (40, 30, 200, 120) reach 200 px past the right edge and 120 px
        // past the bottom. The preview keeps the same top-left corner, and its right and bottom
        // are cut to the screen's edges.
        QCOMPARE(larger.opened->bounds, WinRect::fromQRect(screen.adjusted(40, 30, 0, 0)));
    }

    void theInformationToolbarPrintsToo()
    {
        const auto w = create();
        w->FormCreate({QStringLiteral("eddyworks")});
        PreviewCatcher catcher;
        QVERIFY(w->InfoPage->HTMLPrintBtn->isEnabled());
        w->InfoPage->HTMLPrintBtn->click();
        QCOMPARE(catcher.count, 1);
        QVERIFY(ShowsTheHomePage(*catcher.opened));
    }
};

QTEST_MAIN(EddyworksInfoTextPrintTest)
#include "EddyworksInfoTextPrintTest.moc"
