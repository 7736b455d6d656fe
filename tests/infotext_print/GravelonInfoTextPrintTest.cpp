/*
 * Checks Gravelon's Information text item. It is the window's PrintInfoText action, sits in the
 * Print1 menu that the toolbar's Print button drops down, and is disabled until FormCreate.
 * Triggering it opens a preview of the home page on the window's bounds of (20, 20, 780, 580).
 */
#include "Gravelon/BedLoad.h"
#include "tests/infotext_print/InfoTextPrintCommand.h"

#include "common/frame/ScreenWidth.h"
#include "platform/ContentPaths.h"
#include "platform/SettingsStore.h"

#include <QTest>
#include <QToolButton>

class GravelonInfoTextPrintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theMenuAndTheDropDownOpenThePreviewOnTheWindow()
    {
        SetScreenWidthSource([] { return 1280; });
        ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Gravelon"));
        TGravelonFrm w;
        w.UseSettingsStore(std::make_unique<MemorySettingsStore>());
        QVERIFY(!EnabledAsMenuOpens(w));
        w.FormCreate({QStringLiteral("gravelon")});
        QCOMPARE(InformationTextItem(w), w.PrintInfoText);
        QCOMPARE(w.PrintInfoText->text(), QStringLiteral("Information text"));
        // The toolbar's Print button drops down the same menu.
        QCOMPARE(w.PrintBtn->menu(), w.Print1);
        QVERIFY(EnabledAsMenuOpens(w));
        w.SetWindowBounds(WinRect(20, 20, 780, 580));
        PreviewCatcher catcher;
        w.PrintInfoText->trigger();
        QVERIFY(catcher.opened);
        QVERIFY(ShowsTheHomePage(*catcher.opened));
        QCOMPARE(catcher.opened->bounds, w.WindowBounds());
    }
};

QTEST_MAIN(GravelonInfoTextPrintTest)
#include "GravelonInfoTextPrintTest.moc"
