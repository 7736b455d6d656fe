// Gravelon's Data page through keys on the real window: an axis too small
// to measure is refused in its box, the sieve grid stops at its last row and
// says so, and the grids show row 1 after another site is chosen.
#include "tests/grid_full/GridKeys.h"

#include "Gravelon/BedLoad.h"
#include "bedloadmodel/SiteEntryRules.h"
#include "common/controls/SiteListBox.h"
#include "common/frame/ScreenWidth.h"
#include "platform/ContentPaths.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>

#include <memory>

namespace {

constexpr int PebblePosition = 60; // 1.5 km in the small layout
constexpr int SievePosition = 121; // 3.025 km

std::unique_ptr<TGravelonFrm> start()
{
    // The width is fixed at 800 before the window is built, so it takes the small layout that
    // PebblePosition and SievePosition are measured in.
    SetScreenWidthSource([] { return 800; });
    ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Gravelon"));
    auto w = std::make_unique<TGravelonFrm>();
    // Settings are kept in memory and installed before FormCreate, so a run neither reads nor
    // leaves stored settings.
    w->UseSettingsStore(std::make_unique<MemorySettingsStore>());
    w->FormCreate({QStringLiteral("gravelon")});
    w->SaveOnPostAction()->setChecked(false);
    w->show();
    w->RightPC->setCurrentWidget(w->DataTab);
    return w;
}

// The text is typed as key clicks into the focused, emptied box, so the box's own key handling
// runs as it would for a user.
void typeAxis(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, text);
}

} // namespace

class GridFullGravelonTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale::c());
    }

    void anAxisTooSmallToMeasureIsRefusedInItsBox()
    {
        const auto w = start();
        ScriptedPrompter prompter;
        w->RiverHsb->setValue(PebblePosition);
        w->NewSiteBtn->trigger();
        typeAxis(w->AEdit, "101");
        typeAxis(w->BEdit, "50");
        typeAxis(w->CEdit, "0.00001");
        // Focus is moved away from CEdit first, so the later check proves that the refusal put
        // focus back in the c-axis box.
        w->AEdit->setFocus();
        w->AddZingBtn->trigger();
        QCOMPARE(prompter.texts(),
                 QStringList{"Site 1, pebble 1, c-axis: 0.00001 is below 0.1. " + SiteEntry::AxisTooSmallMessage});
        QCOMPARE(w->focusWidget(), w->CEdit);
        QCOMPARE(w->CEdit->selectedText(), QStringLiteral("0.00001"));
        QCOMPARE(w->Study.Sites.site(0).ZingCount(), 0);
        // 0.1 itself is accepted, so the limit in the message is inclusive.
        typeAxis(w->CEdit, "0.1");
        w->AddZingBtn->trigger();
        QCOMPARE(w->Study.Sites.site(0).ZingCount(), 1);
    }

    void theSieveGridStopsAtItsLastRow()
    {
        const auto w = start();
        ScriptedPrompter prompter;
        w->RiverHsb->setValue(SievePosition);
        w->NewSiteBtn->trigger();
        DataGrid &grid = *w->SieveGrid;
        QCOMPARE(w->DataPC->currentWidget(), w->SieveTab);
        grid.setFocus();
        const int last = grid.rowCount() - 1;
        grid.setCurrentCell(last, SiteEntry::FullWeightColumn);
        // "900" lands in the last row; Enter would pass it, and the following keys must not start
        // a row beyond it or wrap to the top.
        PressKeys(grid, {"900", "Enter", "7", "Tab", "8"});
        QCOMPARE(prompter.texts(), QStringList{SiteEntry::SieveGridFullMessage(grid.rowCount())});
        // cells counts data rows from 1, so last + 1 is the row the cursor was put on.
        QCOMPARE(grid.cells(SiteEntry::FullWeightColumn, last + 1), QStringLiteral("900"));
        QCOMPARE(grid.cells(SiteEntry::FullWeightColumn, 1), QString());
        QCOMPARE(grid.currentRow(), last);
    }

    void thePebbleGridShowsRowOneForAnotherSite()
    {
        const auto w = start();
        ScriptedPrompter prompter;
        // Two sites of 45 and 2 pebbles, each made at its own river position (60, then 61), with
        // the pebbles added to the model before Update site.
        for (int count : {45, 2}) {
            w->RiverHsb->setValue(PebblePosition + w->Study.Sites.count());
            w->NewSiteBtn->trigger();
            for (int n = 1; n <= count; ++n)
                w->Study.Sites.site(w->Study.Sites.count() - 1).AddZing({float(100 + n), 50, 20});
            w->UpdateSiteBtn->trigger();
        }
        DataGrid &grid = *w->ZingGrid;
        // Emitting siteClicked runs the same path a click in the site list would.
        const auto choose = [&w](int index) {
            w->SitesPage->SelectSite(index);
            emit w->SitesPage->SiteLB->siteClicked();
        };
        choose(0);
        // Row 44 is the last of the 45 pebbles of site 1.
        grid.setCurrentCell(44, 0);
        grid.scrollToBottom();
        QVERIFY2(grid.verticalScrollBar()->value() > 0, "the grid scrolls");
        choose(1);
        QCOMPARE(grid.currentRow(), 0);
        QCOMPARE(grid.verticalScrollBar()->value(), 0);
        // No prompt appeared beyond those the test scripted.
        QCOMPARE(prompter.unexpected(), 0);
    }
};

QTEST_MAIN(GridFullGravelonTest)
#include "GridFullGravelon.moc"
