// The default sieve set of the Siftwell window: the notice while its empty
// weights are unset, and "Set sieve sizes", which edits the set and matches
// the current site or every site to it.
#include "siftwell/QbMain.h"

#include "bedloadmodel/QbAConst.h"
#include "bedloadmodel/SieveSetRules.h"
#include "common/skins/SkinColors.h"
#include "platform/Prompter.h"
#include "platform/widgets/DataGrid.h"
#include "siftwell/SieveMsg.h"
#include "siftwell/SieveSize.h"

#include <QCheckBox>
#include <QTabWidget>

void TQbMainFrm::ShowSieveNotice()
{
    if (!ShowTip || DefSieveWeightsSet(Study.DefSieves))
        return;
    TSMsgFrm notice(this);
    const int result = ShowNoticeDialog(notice);
    ShowTip = !notice.CheckBox1->isChecked();
    if (result == QDialog::Accepted)
        SetSieves1Click();
}

void TQbMainFrm::SetSieves1Click()
{
    TSieveSizeFrm editor(this, Study.Sites.count(), Study.DefSieves);
    editor.Grid->setHeadingColor(SkinColorToQColor(ColorSet.HeadingColor));
    const int result = ShowSieveEditor(editor);
    if (result != QDialog::Accepted && result != TSieveSizeFrm::AllSites)
        return;

    // During an edit the sieve grid keeps the full weights typed into it: a
    // copy of the edited site takes them before it is matched to the new set.
    TQbSite *edited = EditState != 0 ? SelectedSite() : nullptr;
    TQbSite typed;
    if (edited) {
        SieveGrid->commitOpenEditor();
        typed = *edited;
        for (size_t row = 0; row < shown_.fullWeights.size(); ++row) {
            const QString text = SieveGrid->cells(SiteEntry::FullWeightColumn, int(row) + 1);
            float weight = 0;
            if (text != shown_.fullWeights[row].text
                && ReadCell(text, shown_.fullWeights[row], weight) == CellRead::Value)
                typed.SetFullWeight(int(row), weight);
        }
    }

    const bool allSites = result == TSieveSizeFrm::AllSites;
    if (!KeepsWeighedSediment(editor.Table(), allSites, edited ? &typed : nullptr))
        return;

    Study.DefSieves = editor.Table();
    if (allSites) {
        for (int i = 0; i < Study.Sites.count(); ++i)
            Study.Sites.site(i).MatchDefSieves(Study.DefSieves);
    } else if (TQbSite *site = SelectedSite()) {
        site->MatchDefSieves(Study.DefSieves);
    }
    if (edited)
        ShowMatchedSieves(std::move(typed));
    else
        showSelectedSite();
    SetModified();
    MainPC->setCurrentWidget(SieveTab);
}

// A set without a size that holds weighed sediment in a site it is applied to
// goes ahead only when the user says so; editedTyped stands in for the site
// being edited, with the weights typed into the grid.
bool TQbMainFrm::KeepsWeighedSediment(const TDefSieveArray &set, bool allSites, const TQbSite *editedTyped)
{
    const int selected = SitesPage->SelectedIndex();
    std::vector<SieveSet::NamedSite> sites;
    for (int i = 0; i < Study.Sites.count(); ++i) {
        if (!allSites && i != selected)
            continue;
        const bool edited = editedTyped && i == selected;
        sites.push_back({Study.Sites.name(i), edited ? editedTyped : &Study.Sites.site(i)});
    }
    const std::vector<SieveSet::LostSediment> lost = SieveSet::SedimentLost(set, sites);
    return lost.empty()
        || CurrentPrompter().askWithDefault(MsgType::Confirmation, SieveSet::LostSedimentQuestion(lost),
                                            MsgButtons::YesNo, MsgAnswer::No)
        == MsgAnswer::Yes;
}

// Only the sieve grid is shown again during an edit; the pebbles, notes,
// photograph, grid reference and distance keep what was typed.
void TQbMainFrm::ShowMatchedSieves(TQbSite scratch)
{
    scratch.MatchDefSieves(Study.DefSieves);
    const SiteEntry::SiteView view = SiteEntry::ViewOfSite(&scratch, Study.DefSieves);
    shown_.sieves = view.sieves;
    shown_.fullWeights = view.fullWeights;
    FillSieveGrid();
}
