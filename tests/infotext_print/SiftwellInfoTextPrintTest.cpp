#include "QbMain.h"
#include "InfoTextPrintCommand.h"

#include "ContentPaths.h"
#include "SettingsStore.h"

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
        w.useSettingsStore(std::make_unique<MemorySettingsStore>());
        QVERIFY(!EnabledAsMenuOpens(w));
        w.FormCreate({QStringLiteral("siftwell")});
        QCOMPARE(InformationTextItem(w)->text(), QStringLiteral("Print information text"));
        QCOMPARE(w.PrintBtn->menu(), w.Print1);
        QVERIFY(EnabledAsMenuOpens(w));
        w.setWindowBounds(WinRect(20, 20, 780, 580));
        PreviewCatcher catcher;
        InformationTextItem(w)->trigger();
        QVERIFY(catcher.opened);
        QVERIFY(ShowsTheHomePage(*catcher.opened));
        QCOMPARE(catcher.opened->bounds, w.windowBounds());
    }
};

QTEST_MAIN(SiftwellInfoTextPrintTest)
#include "SiftwellInfoTextPrintTest.moc"
