/*
 * Drives the Siftwell main window's Print menu under Qt Test without showing any preview. start
 * sets the program folder, builds the window on an in-memory settings store and adds three empty
 * sites at 1, 2 and 5 km. choose emits the menu's aboutToShow before triggering Summary1.
 * initTestCase installs a preview runner that only records the preview's kind and page count, and
 * init clears the kind before each test so an empty value means nothing opened.
 */
#include "siftwell/QbMain.h"

#include "bedloadmodel/widgets/QbS_DataPreview.h"
#include "common/frame/UserInfo.h"
#include "platform/ContentPaths.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <optional>

class SiftwellPrintTest : public QObject {
    Q_OBJECT

private:
    std::optional<int> openedKind_;
    int openedPages_ = 0;

    std::unique_ptr<TQbMainFrm> start()
    {
        ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Siftwell"));
        auto w = std::make_unique<TQbMainFrm>();
        w->UseSettingsStore(std::make_unique<MemorySettingsStore>());
        w->FormCreate({QStringLiteral("siftwell")});
        for (float km : {1.0f, 2.0f, 5.0f}) {
            auto site = std::make_unique<TQbSite>();
            site->FDistance = km;
            w->Study.Sites.append(QStringLiteral("Site"), std::move(site));
        }
        return w;
    }

    // aboutToShow comes first because it refreshes whether Summary1 is enabled.
    // summaryNeedsAPebble shows this: the action turns enabled only after a pebble is added and
    // the signal is sent again.
    void choose(TQbMainFrm &w)
    {
        emit w.Print1->aboutToShow();
        w.Summary1->trigger();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        SetPreviewRunner([this](TQbS_DataPrevFrm &preview) {
            openedKind_ = preview.Kind;
            openedPages_ = int(preview.Pages().size());
        });
    }

    void init() { openedKind_.reset(); }

    void summaryNeedsAPebble()
    {
        auto w = start();
        emit w->Print1->aboutToShow();
        QVERIFY(!w->Summary1->isEnabled());
        w->Study.Sites.site(2).AddZing({30, 24, 6});
        emit w->Print1->aboutToShow();
        QVERIFY(w->Summary1->isEnabled());
    }

    void summaryKindFollowsTheButtons()
    {
        auto w = start();
        for (int i = 0; i < 3; ++i)
            w->Study.Sites.site(i).AddZing({30, 24, 6});
        w->UserName = QStringLiteral("Ana");
        choose(*w);
        // The kinds 1, 2 and 3 follow the default button, MeanSphericityRB and MeanFlatnessRB, and
        // three sites with pebbles give one summary page.
        QCOMPARE(openedKind_, std::optional<int>(1));
        QCOMPARE(openedPages_, 1);
        w->MeanSphericityRB->setChecked(true);
        choose(*w);
        QCOMPARE(openedKind_, std::optional<int>(2));
        w->MeanFlatnessRB->setChecked(true);
        choose(*w);
        QCOMPARE(openedKind_, std::optional<int>(3));
    }

    void cancelledNameOpensNothing()
    {
        auto w = start();
        w->Study.Sites.site(0).AddZing({30, 24, 6});
        w->UserName.clear();
        // An empty optional from the name asker stands for a cancelled name. The asker is reset at
        // the end so later tests get the default.
        SetNameAsker([](const QWidget *) { return std::optional<QString>(); });
        choose(*w);
        QVERIFY(!openedKind_);
        SetNameAsker({});
    }
};

QTEST_MAIN(SiftwellPrintTest)
#include "SiftwellPrintTest.moc"
