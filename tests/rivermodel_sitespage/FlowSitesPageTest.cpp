// The Results page on a study of its own, without a main window: a fake host
// records what the page asks of the window.
#include "rivermodel/widgets/FlowSitesPage.h"
#include "rivermodel/FlowStudy.h"

#include "common/controls/SiteListBox.h"
#include "common/frame/DocumentPrompts.h"
#include "platform/Prompter.h"
#include "platform/widgets/DataGrid.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Stands in for the main window: each override appends a fixed word to calls, so a test can
// compare the exact order of requests the page made. For example, a new site that is posted gives
// fill, editing, check own, store own, browsing, graph, save.
class FakeHost : public FlowSitesHost {
public:
    QStringList calls;
    // Returned by checkOwnFields; a test sets it false so the window's own fields refuse a post
    // without any message being shown.
    bool ownFieldsAccepted = true;

    void fillNewSite(TRiverSite &site) override
    {
        calls << "fill";
        // Width 3 lets a test see the host's value reach the page: RGrid shows it as "3.00", and
        // the posted site keeps 3.0.
        site.Width = 3;
    }
    void offerEditMode() override { calls << "ask edit mode"; }
    void setEditing(bool editing) override { calls << (editing ? "editing" : "browsing"); }
    bool checkOwnFields(TRiverSite &, const SiteGrids::Texts &) override
    {
        calls << "check own";
        return ownFieldsAccepted;
    }
    void showSitesPage() override { calls << "show page"; }
    void storeOwnFields(TRiverSite &) override { calls << "store own"; }
    void redrawGraph() override { calls << "graph"; }
    void saveAfterPost() override { calls << "save"; }
    void drawSectionPicture(const TRiverSite *site, WinCanvas &canvas, const WinRect &rect) override
    {
        painted << site;
        // The base drawing still runs; the override only records the order of drawn site pointers,
        // and newSitePictureShowsTheNewSite reads the last entry.
        FlowSitesHost::drawSectionPicture(site, canvas, rect);
    }

    QList<const TRiverSite *> painted; // the sites the section picture drew, in order
};

// Members are built in declaration order, so the study, document and host exist before the page
// that takes them. The spy is made last, so it counts only the modified signals emitted after the
// page is built.
struct Fixture {
    FlowStudy study{TCalcOptions::eddyworksDefaults()};
    DocumentState document;
    FakeHost host;
    FlowSitesPage page{study, document, host, nullptr};
    QSignalSpy modified{&study, &FlowStudy::modified};

    // Every test starts with an edit buffer already in place on the study, before any edit command
    // runs.
    Fixture() { study.EditBuffer = std::make_unique<TRiverSite>(); }

    // Adds a site with three points, the middle one at depth 0.5. It is named from the count
    // before the append, so the first is "Site 1". The list is then refreshed and the new last row
    // selected, so after two calls site 2 is the chosen one.
    void addSite(float distance)
    {
        auto site = std::make_unique<TRiverSite>();
        site->Points = {{0, 0}, {1, 0.5f}, {2, 0}};
        site->DistanceDownstream = distance;
        study.Sites.append(QStringLiteral("Site %1").arg(study.Sites.count() + 1), std::move(site));
        page.RefreshSiteList();
        page.SelectSite(study.Sites.count() - 1);
    }

    // Returns the list box's row texts from top to bottom. Tests compare them with the expected
    // names after adds, moves, deletes and renumbering.
    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < page.SectionLB->count(); ++row)
            names << page.SectionLB->item(row)->text();
        return names;
    }
};

} // namespace

class FlowSitesPageTest : public QObject {
    Q_OBJECT

private slots:
    // The C locale fixes number text on any machine, so a width prints as "3.00" and "1.5" is read
    // with a decimal point.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void newSiteTypedAndPosted()
    {
        ScriptedPrompter prompter;
        Fixture f;
        f.page.NewSection1Execute();
        // The tests expect EditState 2 while a new site is being edited, 1 while an existing site
        // is edited, and 0 while browsing.
        QCOMPARE(f.document.EditState, uint8_t(2));
        QCOMPARE(f.listed(), QStringList{"Site 1"});
        QCOMPARE(f.page.StatusLabel->text(), QStringLiteral("Editing data for new site"));
        QCOMPARE(f.page.RGrid->cells(1, 1), QStringLiteral("3.00")); // what the host filled in
        QVERIFY(!f.page.SectionLB->isEnabled());
        // The edit's buttons are there before the program next goes idle.
        QVERIFY(f.page.PostBtn->isEnabled() && f.page.CancelEditBtn->isEnabled());
        QVERIFY(!f.page.NewSectionBtn->isEnabled());

        // Cells are addressed as column then row, with row 0 holding the headings. RGrid column 1
        // of row 0 gives the distance downstream, and Grid column 3 of the first data row gives
        // the single time, 12.
        f.page.RGrid->setCell(1, 0, QStringLiteral("1.5"));
        f.page.Grid->setCell(0, 1, QStringLiteral("0"));
        f.page.Grid->setCell(1, 1, QStringLiteral("0.5"));
        f.page.Grid->setCell(3, 1, QStringLiteral("12"));
        f.page.UpdateEdit1Execute();

        QCOMPARE(f.document.EditState, uint8_t(0));
        const TRiverSite &site = f.study.Sites.site(0);
        QCOMPARE(site.DistanceDownstream, 1.5f);
        QCOMPARE(site.Width, 3.0f);
        QCOMPARE(site.Times, TTimeArray{12});
        QCOMPARE(f.modified.count(), 1);
        // The first two entries come from New section and the rest from the post. The window's
        // fields are checked and stored before browsing resumes; then the graph is redrawn and the
        // study saved.
        QCOMPARE(f.host.calls, QStringList({"fill", "editing", "check own", "store own", "browsing", "graph", "save"}));
        QCOMPARE(f.page.StatusLabel->text(), QStringLiteral("Browsing data for site 1"));
        QVERIFY(f.page.SectionLB->isEnabled());
        QVERIFY(!f.page.PostBtn->isEnabled() && !f.page.CancelEditBtn->isEnabled());
        QVERIFY(f.page.NewSectionBtn->isEnabled());
    }

    // The section picture of a new site is the new site's, not the one of the
    // site shown before New section.
    void newSitePictureShowsTheNewSite()
    {
        // A prompter with no scripted answers answers as Esc, as the delete test notes.
        ScriptedPrompter prompter;
        Fixture f;
        f.page.resize(800, 600);
        f.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        f.addSite(1);
        f.page.ShowSiteData();
        // painted holds pointers, so comparing it with the address of the stored site shows which
        // site object was drawn, not merely one with equal data.
        QCOMPARE(f.host.painted.last(), &f.study.Sites.site(0));

        f.page.NewSection1Execute();
        // New section appends the new site at index 1, and the last picture must be of that site
        // rather than site 0.
        QCOMPARE(f.host.painted.last(), &f.study.Sites.site(1));
    }

    // A refused post, by a grid cell or by the window's own fields, keeps the
    // edit open and the site as it was.
    void refusedPostChangesNothing_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("ownFieldsAccepted");
        QTest::addColumn<QString>("message");
        // Column 1 of data row 2 is refused, and the message names both the row and the column
        // heading.
        QTest::newRow("non-numeric cell") << "abc" << true << "Row 2, depth: \"abc\" is not a number";
        // An empty message means no prompt at all: here the refusal comes from checkOwnFields
        // alone.
        QTest::newRow("own field refused") << "7" << false << QString();
    }

    void refusedPostChangesNothing()
    {
        QFETCH(QString, cell);
        QFETCH(bool, ownFieldsAccepted);
        QFETCH(QString, message);
        // One Ok answer closes the error message when there is one; the case without a message
        // leaves the answer unused.
        ScriptedPrompter prompter({MsgAnswer::Ok});
        Fixture f;
        f.addSite(2.5f);
        f.host.ownFieldsAccepted = ownFieldsAccepted;
        f.page.EditSection1Execute();
        QCOMPARE(f.document.EditState, uint8_t(1));
        // The width is set to 9 in the grid, so a post that wrote anything through would change
        // the stored Width from 0.
        f.page.RGrid->setCell(1, 1, QStringLiteral("9"));
        f.page.Grid->setCell(1, 2, cell);
        f.page.UpdateEdit1Execute();

        QCOMPARE(f.document.EditState, uint8_t(1));
        // Width 0 and the middle depth 0.5 are the values addSite gave, and storeOwnFields must
        // not have run either.
        QCOMPARE(f.study.Sites.site(0).Width, 0.0f);
        QCOMPARE(f.study.Sites.site(0).Points[1].Y, 0.5f);
        QCOMPARE(f.modified.count(), 0);
        QVERIFY(!f.host.calls.contains("store own"));
        QCOMPARE(prompter.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    void cancelRestoresTheSiteOrDropsTheNewOne()
    {
        ScriptedPrompter prompter;
        Fixture f;
        f.addSite(2.5f);
        f.page.EditSection1Execute();
        // Writes straight into the stored site; Cancel must put back the width the site had when
        // the edit began.
        f.study.Sites.site(0).Width = 8; // as a post of a half-read grid would leave it
        f.page.CancelEdit1Execute();
        QCOMPARE(f.study.Sites.site(0).Width, 0.0f);
        QCOMPARE(f.document.EditState, uint8_t(0));

        f.page.NewSection1Execute();
        QCOMPARE(f.study.Sites.count(), 2);
        // Cancelling a new site removes it from both the study and the list, and the selection
        // returns to the site chosen before.
        f.page.CancelEdit1Execute();
        QCOMPARE(f.study.Sites.count(), 1);
        QCOMPARE(f.page.SelectedIndex(), 0);
        QCOMPARE(f.listed(), QStringList{"Site 1"});
        // Neither cancel counts as a change to the study.
        QCOMPARE(f.modified.count(), 0);
    }

    void deleteAsksAndEscKeeps()
    {
        Fixture f;
        f.addSite(1);
        f.addSite(2);
        {
            // Scoped so this prompter is gone before the one answering Ok is made. With no answers
            // it acts as Esc, so nothing is deleted.
            ScriptedPrompter prompter; // Esc
            f.page.Delete1Execute();
            // Site 2 is the one asked about because addSite left the last site selected.
            QCOMPARE(prompter.texts(), QStringList{"Delete data for site 2"});
            QCOMPARE(f.study.Sites.count(), 2);
            QCOMPARE(f.modified.count(), 0);
        }
        ScriptedPrompter prompter({MsgAnswer::Ok});
        f.page.SelectSite(0);
        f.page.Delete1Execute();
        QCOMPARE(f.study.Sites.count(), 1);
        QCOMPARE(f.study.Sites.site(0).DistanceDownstream, 2.0f);
        // The remaining site is the one at distance 2, formerly "Site 2" and now listed as "Site
        // 1".
        QCOMPARE(f.listed(), QStringList{"Site 1"}); // renumbered
        QCOMPARE(f.page.SelectedIndex(), 0);         // nothing above the first: the new first
        QCOMPARE(f.modified.count(), 1);
    }

    // A click beside the lines or a Ctrl+click on the chosen line keeps the
    // chosen site, and what acts on a site acts on the highlighted one.
    void clicksBesideTheLinesKeepTheChosenSite()
    {
        Fixture f;
        f.addSite(1);
        f.addSite(2);
        f.page.resize(800, 600);
        f.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        QWidget *lines = f.page.SectionLB->viewport();
        // Five pixels in and three above the bottom of the list's viewport, below both rows; the
        // next line checks that no item is there.
        const QPoint beside(5, lines->height() - 3);
        QVERIFY(!f.page.SectionLB->indexAt(beside).isValid());
        const QPoint chosen = f.page.SectionLB->visualItemRect(f.page.SectionLB->item(1)).center();
        // First a plain click on empty space, then a Ctrl+click on the row already chosen. After
        // each, row 1 must still be selected in the list, in the page and in the status text.
        for (const auto &[modifier, at] : {std::pair{Qt::NoModifier, beside}, std::pair{Qt::ControlModifier, chosen}}) {
            QTest::mouseClick(lines, Qt::LeftButton, modifier, at);
            QVERIFY(f.page.SectionLB->item(1)->isSelected());
            QCOMPARE(f.page.SectionLB->selectedIndex(), 1);
            QCOMPARE(f.page.SelectedIndex(), 1);
            QCOMPARE(f.page.StatusLabel->text(), QStringLiteral("Browsing data for site 2"));
            // Button states are recomputed explicitly here before they are read.
            f.page.EnableSiteButtons();
            QVERIFY(f.page.EditSectionBtn->isEnabled() && f.page.DeleteBtn->isEnabled());
        }

        ScriptedPrompter prompter; // Esc
        // Delete acts on the highlighted site 2, and the Esc answer keeps it.
        f.page.Delete1Execute();
        QCOMPARE(prompter.texts(), QStringList{"Delete data for site 2"});
    }

    // After each delete the list still has a chosen site while it holds any;
    // an empty list offers no command that acts on a site.
    void deletingKeepsAChosenSiteWhileAnyAreLeft()
    {
        Fixture f;
        for (float km : {1.0f, 2.0f, 3.0f})
            f.addSite(km);
        f.page.SelectSite(0);
        // Three deletes, starting from the first of three sites chosen. After the first, two
        // remain with the first chosen; after the second, one remains with the first chosen; after
        // the third, none remain, with no selection (-1) and an empty status.
        const struct {
            int selected;
            QString status;
        } after[] = {{0, "Browsing data for site 1"}, {0, "Browsing data for site 1"}, {-1, ""}};
        for (const auto &expected : after) {
            ScriptedPrompter prompter({MsgAnswer::Ok});
            f.page.Delete1Execute();
            f.page.EnableSiteButtons();
            const bool chosen = expected.selected >= 0;
            QCOMPARE(f.page.SelectedIndex(), expected.selected);
            QCOMPARE(f.page.SectionLB->selectedIndex(), expected.selected);
            QCOMPARE(f.page.StatusLabel->text(), expected.status);
            for (QAction *command : {f.page.EditSectionBtn, f.page.DeleteBtn, f.page.RenumberBtn})
                QCOMPARE(command->isEnabled(), chosen);
            // Move up stays off throughout, since the chosen site is always the top one or there
            // is none.
            QVERIFY(!f.page.MoveUpBtn->isEnabled());
            // Move down needs a chosen site with another below it: it is on with 2 sites and off
            // with 1 or 0.
            QCOMPARE(f.page.MoveDnBtn->isEnabled(), chosen && f.study.Sites.count() > 1);
        }
    }

    void moveAndRenumber()
    {
        ScriptedPrompter prompter;
        Fixture f;
        f.addSite(1);
        f.addSite(2);
        f.addSite(3);
        // One handler serves both move buttons and takes the direction from the button passed.
        // Here the selected "Site 3" moves from index 2 to index 1, and names stay with their
        // sites until renumbering.
        f.page.MoveUpBtnClick(f.page.MoveUpBtn);
        QCOMPARE(f.listed(), QStringList({"Site 1", "Site 3", "Site 2"}));
        QCOMPARE(f.page.SelectedIndex(), 1);
        QCOMPARE(f.study.Sites.site(1).DistanceDownstream, 3.0f);
        QCOMPARE(f.modified.count(), 1);

        f.page.RenumberBtnClick();
        QCOMPARE(f.listed(), QStringList({"Site 1", "Site 2", "Site 3"}));
        QCOMPARE(f.study.Sites.site(1).DistanceDownstream, 3.0f);
        // Renumbering only renames the list entries, so the modified count stays at 1.
        QCOMPARE(f.modified.count(), 1); // the names are not part of the file

        // Passing the down button moves the selected site at index 1, the one at distance 3, back
        // to index 2.
        f.page.MoveUpBtnClick(f.page.MoveDnBtn);
        QCOMPARE(f.study.Sites.site(2).DistanceDownstream, 3.0f);
        QCOMPARE(f.page.SelectedIndex(), 2);
        QCOMPARE(f.modified.count(), 2);
    }

    // However narrow the page, every command shows without an overflow
    // button (two rows when one does not hold them), "Site 10" fits the list
    // and the data grid's headings wrap within their height; a wide page
    // keeps the toolbar as it is made.
    void layoutShowsEveryCommandAndWholeTexts_data()
    {
        QTest::addColumn<int>("width");
        // Each width is what the page gets on a screen of the named size; the last is wide enough
        // for one toolbar to hold everything.
        QTest::newRow("800 x 600 screen") << 360;
        QTest::newRow("1024 x 768 screen") << 480;
        QTest::newRow("1280 x 1024 screen") << 735;
        QTest::newRow("wide") << 1000;
    }
    void layoutShowsEveryCommandAndWholeTexts()
    {
        QFETCH(int, width);
        Fixture f;
        FlowSitesPage &p = f.page;
        p.resize(width, 700);
        // LayoutGrids gets the same width before the page is shown, so the layout is made for that
        // width.
        p.LayoutGrids(width);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        int commands = 0;
        // The second toolbar may be null when one row is enough, and it is then skipped.
        for (QToolBar *toolbar : {p.SitesTBar, p.SitesTBar2}) {
            if (!toolbar)
                continue;
            // Qt names a toolbar's extension button qt_toolbar_ext_button. The button may be
            // absent or hidden, but must never be shown.
            const auto *overflow = toolbar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
            QVERIFY(!overflow || !overflow->isVisible());
            for (QAction *action : toolbar->actions()) {
                QWidget *shown = toolbar->widgetForAction(action);
                QVERIFY2(shown && shown->isVisible(), qPrintable(action->text()));
                // Each command's widget must lie wholly inside its toolbar, not merely exist.
                QVERIFY2(toolbar->rect().contains(shown->geometry()), qPrintable(action->text()));
                ++commands;
            }
        }
        // Eight commands in all, counted over both rows.
        QCOMPARE(commands, 8);
        // At 1000 pixels there is only one toolbar, and its buttons keep their text beside the
        // icons.
        if (width >= 1000) {
            QVERIFY(!p.SitesTBar2);
            QCOMPARE(p.SitesTBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        }

        const QFontMetrics list(p.SectionLB->font());
        // The room for text is the list's width, less its frame on both sides and the width of a
        // vertical scroll bar; "Site 10" must fit in that room.
        QVERIFY(p.SectionLB->width() - 2 * p.SectionLB->frameWidth()
                    - p.SectionLB->verticalScrollBar()->sizeHint().width()
                > list.horizontalAdvance(QStringLiteral("Site 10")));
        // The list and RGrid sit side by side, so together they must fit within the page width.
        QVERIFY(p.SectionLB->width() + p.RGrid->width() <= width);
        const QFontMetrics heading(p.Grid->horizontalHeader()->font());
        for (int col : {0, 1, 3, 4}) {
            // Each heading is wrapped, centred, in its column's width less 8 pixels, and the
            // wrapped height must fit within row 0. Column 2 is not checked.
            const QRect wrapped = heading.boundingRect(QRect(0, 0, p.Grid->columnWidth(col) - 8, 1000),
                                                       Qt::AlignCenter | Qt::TextWordWrap, p.Grid->cells(col, 0));
            QVERIFY2(wrapped.height() <= p.Grid->gridRowHeight(0), qPrintable(p.Grid->cells(col, 0)));
        }
    }

    void typingWhileBrowsingAsksTheWindow()
    {
        Fixture f;
        f.addSite(1);
        // A key typed in the grid while browsing asks the window to offer edit mode.
        emit f.page.Grid->characterTypedWhileBrowsing(QStringLiteral("5"));
        QCOMPARE(f.host.calls, QStringList{"ask edit mode"});
        f.page.EditSection1Execute();
        // Starting the edit records "editing"; the list is cleared so the next check sees only
        // what typing adds.
        f.host.calls.clear();
        emit f.page.Grid->characterTypedWhileBrowsing(QStringLiteral("5"));
        // While editing, typed characters ask nothing of the window.
        QVERIFY(f.host.calls.isEmpty());
    }
};

QTEST_MAIN(FlowSitesPageTest)
#include "FlowSitesPageTest.moc"
