// The bedload site list and its commands on a study of their own, without a
// main window: a fake host records what the page asks of the window. Each
// command runs on a Gravelon and a Siftwell study alike.
#include "bedloadmodel/widgets/BedloadSitesPage.h"
#include "bedloadmodel/BedloadStudy.h"

#include "bedloadmodel/SiteEntryRules.h"
#include "platform/CellFault.h"

#include "common/controls/SiteListBox.h"
#include "common/frame/DocumentPrompts.h"
#include "platform/Prompter.h"

#include <QLabel>

#include <QTest>
#include <functional>

namespace {

// Stands in for the window. Edit-related calls are logged in calls in the order they arrive, list
// selections and list changes are counted, and newSiteConfirmed and gridsPost set the answers it
// gives. append must be set before any new-site command, because calling an empty std::function
// throws.
class FakeHost : public BedloadSitesHost {
public:
    // The value anyMoveMarksChanged() reports; runMoves passes true for Siftwell, where a move
    // that changes nothing still marks the study changed.
    explicit FakeHost(bool anyMoveMarksChanged) : anyMove_(anyMoveMarksChanged) {}
    int shown = 0;
    QStringList calls; // what the edit commands asked, in order
    bool newSiteConfirmed = true;
    bool gridsPost = true;
    std::function<void()> append;

    void showSelectedSite() override { ++shown; }
    bool anyMoveMarksChanged() const override { return anyMove_; }
    void showSelectedSiteData() override { calls << "show data"; }
    bool confirmNewSite() override
    {
        calls << "confirm new";
        return newSiteConfirmed;
    }
    void beforeEdit() override { calls << "before edit"; }
    void appendNewSite() override
    {
        calls << "append";
        append();
    }
    void setEditing(bool editing) override { calls << (editing ? "editing" : "browsing"); }
    void editBegun() override { calls << "begun"; }
    bool postGridsToSite() override
    {
        calls << "post";
        return gridsPost;
    }
    void storeOwnFields() override { calls << "store own"; }
    void showCell(const CellPlace &place) override
    {
        calls << QStringLiteral("show cell %1 %2 %3").arg(place.grid).arg(place.row).arg(place.column);
    }
    void saveAfterPost() override { calls << "save"; }
    int listChanges = 0;
    void siteListChanged() override { ++listChanges; }

private:
    bool anyMove_;
};

// Three sites named as a study opened from a file names them.
template <class Site> struct Fixture {
    BedloadStudyOf<Site> study;
    DocumentState document;
    FakeHost host;
    SiteListBox list;
    QLabel status;
    // Declared last, so it is built after the study, document, host, list and status it refers to;
    // moving it above them would hand it unbuilt members.
    BedloadSitesPage page{study, document, host, &list, &status, nullptr};

    explicit Fixture(bool anyMoveMarksChanged) : host(anyMoveMarksChanged)
    {
        // Sites with first axes 10, 20 and 30, listed as Site 1 to Site 3.
        for (int i = 0; i < 3; ++i)
            addSite(float(10 * (i + 1)));
        page.SelectSite(0);
        study.EditBuffer = std::make_unique<Site>();
        // The lambda captures this, so a Fixture must never be copied or moved. A new site gets
        // first axis 99.
        host.append = [this] { addSite(99); };
    }

    // a tells the sites apart.
    void addSite(float a)
    {
        auto site = std::make_unique<Site>();
        site->AddZing({a, 5, 1});
        study.appendSite(std::move(site));
    }

    // The first axis of each site's pebble, in list order.
    QList<int> order() const
    {
        QList<int> axes;
        for (int i = 0; i < study.Sites.count(); ++i)
            axes << int(study.Sites.site(i).GetZing(0).A);
        return axes;
    }
    QStringList names() const
    {
        QStringList lines;
        for (int i = 0; i < list.count(); ++i)
            lines << list.item(i)->text();
        return lines;
    }
};

} // namespace

class BedloadSitesPageTest : public QObject {
    Q_OBJECT

    template <class Site> void runMoves(bool siftwell)
    {
        Fixture<Site> f(siftwell);
        f.page.SelectSite(2);
        // Selected at index 2, the site moves to index 1, so the order becomes 10, 30, 20 and the
        // selection follows it.
        f.page.MoveUpBtnClick(true);
        QCOMPARE(f.order(), QList<int>({10, 30, 20}));
        QCOMPARE(f.page.SelectedIndex(), 1);
        QCOMPARE(f.host.shown, 1);
        QCOMPARE(f.host.listChanges, 1);
        // The study was never saved, so a change makes it new and changed.
        QCOMPARE(f.document.FileState, uint8_t(fsNewChanged));
        // Names travel with their sites until renumbered.
        QCOMPARE(f.names(), QStringList({"Site 1", "Site 3", "Site 2"}));
        // The status names the old number; renumbering must rewrite it to the site's new place.
        f.status.setText(QStringLiteral("Browsing data for site 3"));
        f.page.RenumberBtnClick();
        QCOMPARE(f.names(), QStringList({"Site 1", "Site 2", "Site 3"}));
        QCOMPARE(f.page.SelectedIndex(), 1);
        QCOMPARE(f.status.text(), QStringLiteral("Browsing data for site 2"));
        QCOMPARE(f.host.listChanges, 2);

        // At the end of the list nothing moves; only Siftwell marks the study.
        f.document.FileState = fsSavedUnchanged;
        f.page.SelectSite(2);
        f.page.MoveUpBtnClick(false);
        QCOMPARE(f.order(), QList<int>({10, 30, 20}));
        QCOMPARE(f.host.shown, 1);
        QCOMPARE(f.document.FileState, siftwell ? uint8_t(fsSavedChanged) : uint8_t(fsSavedUnchanged));
        f.document.FileState = fsSavedUnchanged;
        // With no site selected, the same rule holds: Siftwell marks the study anyway.
        f.page.SelectSite(-1);
        f.page.MoveUpBtnClick(true);
        QCOMPARE(f.document.FileState, siftwell ? uint8_t(fsSavedChanged) : uint8_t(fsSavedUnchanged));
    }

    template <class Site> void runDeletes()
    {
        Fixture<Site> f(false);
        f.page.SelectSite(1);
        {
            // Each prompter lives in its own block, so the next one starts with fresh answers and
            // an empty record.
            ScriptedPrompter prompter({MsgAnswer::Cancel});
            f.page.DeleteBtnClick();
            QCOMPARE(prompter.texts(), QStringList({"Delete data for site 2"}));
        }
        // A cancelled question leaves the sites, the file state and the shown site untouched.
        QCOMPARE(f.study.Sites.count(), 3);
        QCOMPARE(f.document.FileState, uint8_t(fsNewUnchanged));
        QCOMPARE(f.host.shown, 0);

        {
            ScriptedPrompter prompter({MsgAnswer::Ok});
            f.page.DeleteBtnClick();
        }
        QCOMPARE(f.order(), QList<int>({10, 30}));
        QCOMPARE(f.names(), QStringList({"Site 1", "Site 2"}));
        QCOMPARE(f.page.SelectedIndex(), 0); // the site above
        QCOMPARE(f.host.shown, 1);
        QCOMPARE(f.document.FileState, uint8_t(fsNewChanged));

        // The first site leaves the new first selected; the last, none.
        for (const int expected : {0, -1}) {
            ScriptedPrompter prompter({MsgAnswer::Ok});
            f.page.SelectSite(0);
            f.page.DeleteBtnClick();
            QCOMPARE(f.page.SelectedIndex(), expected);
        }
        QCOMPARE(f.study.Sites.count(), 0);
        QCOMPARE(f.list.count(), 0);

        // Nothing selected: no question.
        ScriptedPrompter prompter;
        f.page.DeleteBtnClick();
        QVERIFY(prompter.asked().empty());
    }

    template <class Site> void runStatus()
    {
        Fixture<Site> f(false);
        f.page.SelectSite(1);
        f.page.ShowEditStatus(0);
        QCOMPARE(f.status.text(), QStringLiteral("Browsing data for site 2"));
        f.page.ShowEditStatus(1);
        QCOMPARE(f.status.text(), QStringLiteral("Editing data for site 2"));
        f.page.ShowEditStatus(2);
        QCOMPARE(f.status.text(), QStringLiteral("Editing data for new site"));
        // An index past the end selects nothing, and the status line then becomes empty.
        f.page.SelectSite(7); // beyond the list: none
        QCOMPARE(f.page.SelectedIndex(), -1);
        f.page.ShowEditStatus(0);
        QCOMPARE(f.status.text(), QString());
    }

    template <class Site> void runEdits()
    {
        Fixture<Site> f(false);

        // New: the window's site joins the list, selected and in edit.
        f.page.NewSiteCommand();
        QCOMPARE(f.host.calls, QStringList({"confirm new", "append", "show data", "editing", "begun"}));
        // Edit state 2 marks a new site; an edit of an existing site gives 1, and browsing gives
        // 0.
        QCOMPARE(f.document.EditState, uint8_t(2));
        QCOMPARE(f.page.SelectedIndex(), 3);
        QCOMPARE(f.names().last(), QStringLiteral("Site 4"));
        QCOMPARE(f.status.text(), QStringLiteral("Editing data for new site"));
        // Cancel removes it and selects the one above.
        f.host.calls.clear();
        // Cancelling a new site removes the appended site 99, which selects the last remaining
        // site and leaves the file unchanged.
        f.page.CancelEditCommand();
        QCOMPARE(f.order(), QList<int>({10, 20, 30}));
        QCOMPARE(f.page.SelectedIndex(), 2);
        QCOMPARE(f.document.EditState, uint8_t(0));
        QCOMPARE(f.host.calls, QStringList({"browsing"}));
        QCOMPARE(f.host.shown, 1);
        QCOMPARE(f.document.FileState, uint8_t(fsNewUnchanged));

        // Declined: nothing happens.
        f.host.calls.clear();
        f.host.newSiteConfirmed = false;
        f.page.NewSiteCommand();
        QCOMPARE(f.host.calls, QStringList({"confirm new"}));
        QCOMPARE(f.study.Sites.count(), 3);

        // Edit, a refused post, then Cancel puts the site back as it was.
        f.host.calls.clear();
        f.page.SelectSite(1);
        f.page.EditSiteCommand();
        QCOMPARE(f.host.calls, QStringList({"before edit", "editing", "begun"}));
        QCOMPARE(f.status.text(), QStringLiteral("Editing data for site 2"));
        // Changes the site directly, as an edit would. After the refused post, Cancel must restore
        // its first axis to 20.
        f.study.Sites.site(1).SetZing(0, {77, 5, 1});
        f.host.gridsPost = false;
        // The host refuses the grids, so the post fails and the edit stays open in state 1.
        QVERIFY(!f.page.PostOpenEdit(true));
        QCOMPARE(f.document.EditState, uint8_t(1));
        f.page.CancelEditCommand();
        QCOMPARE(f.order(), QList<int>({10, 20, 30}));
        QCOMPARE(f.page.SelectedIndex(), 1);

        // An accepted post closes the edit, marks the study and saves when asked.
        f.host.gridsPost = true;
        f.page.EditSiteCommand();
        f.host.calls.clear();
        QVERIFY(f.page.PostOpenEdit(true));
        // A good post stores the grids, then the page's own fields, returns to browsing and saves,
        // because the argument was true.
        QCOMPARE(f.host.calls, QStringList({"post", "store own", "browsing", "save"}));
        QCOMPARE(f.document.EditState, uint8_t(0));
        QCOMPARE(f.document.FileState, uint8_t(fsNewChanged));
        QCOMPARE(f.status.text(), QStringLiteral("Browsing data for site 2"));
        f.page.EditSiteCommand();
        f.host.calls.clear();
        QVERIFY(f.page.PostOpenEdit(false));
        QVERIFY(!f.host.calls.contains("save"));

        // Edit with nothing selected: only the window's first step.
        f.page.SelectSite(-1);
        f.host.calls.clear();
        // With nothing selected, the command stops after the host's first step and never enters
        // edit state.
        f.page.EditSiteCommand();
        QCOMPARE(f.host.calls, QStringList({"before edit"}));
        QCOMPARE(f.document.EditState, uint8_t(0));
    }

private slots:
    void editStatesAddEditPostAndCancel()
    {
        // Every scenario runs on both site types, since each must behave alike.
        runEdits<TQbSimSite>();
        runEdits<TQbSite>();
    }

    void movesAndRenumbering()
    {
        runMoves<TQbSimSite>(false);
        runMoves<TQbSite>(true);
    }
    void deletesAskFirstAndShowTheSiteAbove()
    {
        runDeletes<TQbSimSite>();
        runDeletes<TQbSite>();
    }
    void statusNamesTheStateAndTheSelectedSite()
    {
        runStatus<TQbSimSite>();
        runStatus<TQbSite>();
    }
    void aRefusalShowsTheCellAndNamesTheSite()
    {
        Fixture<TQbSite> f(true);
        f.page.SelectSite(2);
        // The fault names grid, row 11, column 3 and the label "Pebble 12". The prompt puts the
        // selected site first and lowers the label's first letter, then adds the message and the
        // advice, each ending with a full stop.
        const SiteEntry::Refusal refusal{
            MsgType::Information,
            FaultAt({SiteEntry::PebbleCells, 11, 3, "Pebble 12"}, "c (41.0) is larger than b (35.5)", "Keep order")};
        {
            ScriptedPrompter prompter({MsgAnswer::Ok});
            f.page.RefuseEntry(refusal);
            QCOMPARE(prompter.texts(),
                     QStringList({"Site 3, pebble 12: c (41.0) is larger than b (35.5). Keep order."}));
            QCOMPARE(prompter.asked().front().type, MsgType::Information);
        }
        // The host is asked to show the faulty cell, as grid, row and column.
        QCOMPARE(f.host.calls, QStringList({"show cell 1 11 3"}));

        f.page.SelectSite(-1);
        // With no site selected, the prompt starts with the label as given.
        ScriptedPrompter prompter({MsgAnswer::Ok});
        f.page.RefuseEntry(refusal);
        QCOMPARE(prompter.texts(), QStringList({"Pebble 12: c (41.0) is larger than b (35.5). Keep order."}));
    }

    void aClickInTheListShowsTheSite()
    {
        Fixture<TQbSite> f(true);
        // Emits the list's signal directly; the page answers by asking the host to show the site
        // once.
        emit f.list.siteClicked();
        QCOMPARE(f.host.shown, 1);
    }
};

QTEST_MAIN(BedloadSitesPageTest)
#include "BedloadSitesPageTest.moc"
