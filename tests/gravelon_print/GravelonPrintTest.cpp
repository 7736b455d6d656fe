/*
 * Tests the Print menu of Gravelon's main window: which items are enabled for the sites present
 * and highlighted, and what each print command opens. A preview runner is installed once for the
 * whole test case. Instead of showing a preview, it copies the preview's kind, single-site flag,
 * page count, user name and bounds into opened_. init clears that copy before each test, so a test
 * sees only the previews its own commands opened. A name asker stands in for the user-name
 * question when the window has no user name.
 */
#include "Gravelon/BedLoad.h"

#include "bedloadmodel/widgets/BedloadGraphs.h"
#include "bedloadmodel/widgets/QbS_DataPreview.h"
#include "common/controls/SiteListBox.h"
#include "common/frame/ScreenWidth.h"
#include "common/frame/UserInfo.h"
#include "platform/ContentPaths.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Builds a window of the 800-pixel layout on the program folder's content, with an in-memory
// settings store. Its save-file dialog returns an empty name, so no test reads or writes real
// settings or files.
std::unique_ptr<TGravelonFrm> start()
{
    SetScreenWidthSource([] { return 800; });
    ContentPaths::setProgramFolder(QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Gravelon"));
    auto window = std::make_unique<TGravelonFrm>();
    window->UseSettingsStore(std::make_unique<MemorySettingsStore>());
    window->FormCreate({QStringLiteral("gravelon")});
    // An empty name cancels any Save As that posting a site may start on the untitled study.
    window->FileCommands->FileDialogs.saveFileName = [](const QString &) { return QString(); };
    return window;
}

// A posted pebble site at the slider position (60 is 1.5 km in the small
// layout) with pebbles of 60/40/20 mm.
void addPebbleSite(TGravelonFrm &w, int position, int pebbles)
{
    w.RiverHsb->setValue(position);
    w.NewSiteBtn->trigger();
    for (int i = 0; i < pebbles; ++i) {
        w.AEdit->setText(QStringLiteral("60"));
        w.BEdit->setText(QStringLiteral("40"));
        w.CEdit->setText(QStringLiteral("20"));
        w.AddZingBtn->trigger();
    }
    // Posting ends the edit, so the next NewSiteBtn starts a fresh site rather than acting inside
    // this one.
    w.UpdateSiteBtn->trigger();
}

// Holds what a preview held when it opened. A kind of -1 and zero pages are only the values before
// any capture.
struct Opened {
    int kind = -1;
    bool single = false;
    int pages = 0;
    QString userName;
    WinRect bounds;
};

} // namespace

class GravelonPrintTest : public QObject {
    Q_OBJECT

private:
    // Empty until the preview runner fires; each later preview overwrites it rather than adding to
    // it.
    std::optional<Opened> opened_;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The runner receives the preview in place of showing it, so a command returns at once and
        // its result can be checked right after.
        SetPreviewRunner([this](TQbS_DataPrevFrm &preview) {
            opened_ = Opened{preview.Kind, preview.SingleSite, int(preview.Pages().size()), preview.UserName,
                             preview.WindowBounds()};
        });
    }

    // Runs before every test function, so QVERIFY(opened_) cannot pass on a preview left over from
    // an earlier test.
    void init() { opened_.reset(); }

    // The items are enabled as the menu opens, as the user sees them.
    static void choose(TGravelonFrm &w, QAction *item)
    {
        emit w.Print1->aboutToShow();
        item->trigger();
    }

    // With no sites all three items are off. A highlighted site with no pebble rows still leaves
    // Print Site Data off, and a highlighted site with pebbles turns all three on.
    void itemsFollowTheSelectedSite()
    {
        auto w = start();
        emit w->Print1->aboutToShow();
        for (QAction *item : {w->PrintSiteData, w->PrintAllSites, w->PrintSummary})
            QVERIFY(!item->isEnabled());

        // Position 40 with zero pebbles posts a site whose data has no rows.
        addPebbleSite(*w, 40, 0); // a site without rows
        w->SitesPage->SiteLB->setCurrentRow(0);
        emit w->Print1->aboutToShow();
        QVERIFY(!w->PrintSiteData->isEnabled());

        addPebbleSite(*w, 60, 2);
        w->SitesPage->SiteLB->setCurrentRow(1);
        emit w->Print1->aboutToShow();
        for (QAction *item : {w->PrintSiteData, w->PrintAllSites, w->PrintSummary})
            QVERIFY(item->isEnabled());
    }

    // Checks each preview. Site data is single with one page, and all sites gives one page per
    // site: two here. Summary takes its kind from the checked graph button: 2 with KSI and 3 with
    // FI.
    void commandsOpenThePreview()
    {
        auto w = start();
        addPebbleSite(*w, 40, 2);
        addPebbleSite(*w, 60, 3);
        w->SitesPage->SiteLB->setCurrentRow(1);
        w->UserName = QStringLiteral("Ana");

        choose(*w, w->PrintSiteData);
        QVERIFY(opened_);
        QCOMPARE(opened_->kind, 0);
        QVERIFY(opened_->single);
        QCOMPARE(opened_->pages, 1);
        QCOMPARE(opened_->userName, QStringLiteral("Ana"));
        QCOMPARE(opened_->bounds, w->WindowBounds());

        // opened_ is replaced, not reset, so each check reads the preview this command opened.
        choose(*w, w->PrintAllSites);
        QVERIFY(!opened_->single);
        QCOMPARE(opened_->pages, 2);

        w->ReadyGraphs().KSIBtn->setChecked(true);
        choose(*w, w->PrintSummary);
        QCOMPARE(opened_->kind, 2);
        w->ReadyGraphs().FIBtn->setChecked(true);
        choose(*w, w->PrintSummary);
        QCOMPARE(opened_->kind, 3);
    }

    // With an empty user name the asker is consulted. A nullopt answer opens no preview, and a
    // given name becomes the preview's user name.
    void cancelledNameOpensNothing()
    {
        auto w = start();
        addPebbleSite(*w, 60, 1);
        w->SitesPage->SiteLB->setCurrentRow(0);
        w->UserName.clear();
        SetNameAsker([](const QWidget *) { return std::optional<QString>(); });
        choose(*w, w->PrintAllSites);
        QVERIFY(!opened_);
        SetNameAsker([](const QWidget *) { return std::optional<QString>(QStringLiteral("Ben")); });
        choose(*w, w->PrintAllSites);
        QVERIFY(opened_);
        QCOMPARE(opened_->userName, QStringLiteral("Ben"));
        // Installs an empty asker so neither asker set here stays in place after this test.
        SetNameAsker({});
    }
};

QTEST_MAIN(GravelonPrintTest)
#include "GravelonPrintTest.moc"
