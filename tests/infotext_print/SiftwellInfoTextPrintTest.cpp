/*
 * Checks Siftwell's print commands. The File menu item reads "Print information text", is enabled
 * only after FormCreate, and opens a preview of the home page on the window's bounds. The toolbar
 * drop-down holds four actions: its own "Information text" entry first, then the Data1, Data2 and
 * Summary1 actions of the window itself.
 */
#include "siftwell/QbMain.h"
#include "tests/infotext_print/InfoTextPrintCommand.h"

#include "platform/ContentPaths.h"
#include "platform/SettingsStore.h"

#include <QTest>
#include <QToolButton>

class SiftwellInfoTextPrintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theMenuAndTheDropDownOpenThePreviewOnTheWindow()
    {
        ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Siftwell"));
        TQbMainFrm w;
        w.UseSettingsStore(std::make_unique<MemorySettingsStore>());
        QVERIFY(!EnabledAsMenuOpens(w));
        w.FormCreate({QStringLiteral("siftwell")});
        QCOMPARE(InformationTextItem(w)->text(), QStringLiteral("Print information text"));
        QVERIFY(EnabledAsMenuOpens(w));
        w.SetWindowBounds(WinRect(20, 20, 780, 580));
        PreviewCatcher catcher;
        InformationTextItem(w)->trigger();
        QVERIFY(catcher.opened);
        QVERIFY(ShowsTheHomePage(*catcher.opened));
        QCOMPARE(catcher.opened->bounds, w.WindowBounds());

        // The toolbar's drop-down: the same printouts, the first named "Information text".
        QMenu *dropDown = w.PrintBtn->menu();
        emit dropDown->aboutToShow();
        const QList<QAction *> items = dropDown->actions();
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0]->text(), QStringLiteral("Information text"));
        QVERIFY(items[0]->isEnabled());
        // Compares QAction pointers, so the drop-down must hold the very same action objects as
        // the window, not copies.
        QCOMPARE(items.mid(1), QList<QAction *>({w.Data1, w.Data2, w.Summary1}));
        items[0]->trigger();
        // Two previews on the same catcher: one from the menu item and one from the drop-down's
        // first entry.
        QCOMPARE(catcher.count, 2);
    }
};

QTEST_MAIN(SiftwellInfoTextPrintTest)
#include "SiftwellInfoTextPrintTest.moc"
