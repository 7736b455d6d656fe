/*
 * Builds the Information page that several windows share and wires it up in the constructor: the
 * viewer, the toolbar, the font menu and the picture popup. A link clicked in the viewer goes
 * through RouteLink. It then loads a page, passes a picture or clip to the host's MediaLauncher,
 * or asks the host for a river photograph. Each page that loads is recorded in InfoHistory, whose
 * changed signal re-enables Forward, Back and Home. The profile_ flags choose what differs between
 * programs: hints, the Print button, the order of the background colours, how Copy behaves and the
 * rule for Home.
 */
#include "common/info/InformationPage.h"

#include "common/controls/Hints.h"
#include "common/controls/PageToolBar.h"
#include "common/controls/ToolbarIcons.h"
#include "common/info/InfoViewer.h"
#include "common/media/MediaLauncher.h"
#include "platform/ClipboardService.h"
#include "platform/ContentPaths.h"
#include "platform/InfoHistory.h"
#include "platform/WinColor.h"

#include <QFileInfo>
#include <QFontDialog>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The colour is stored as a menu item's data and compared with the viewer's default background to
// decide which item is ticked.
struct BackgroundChoice {
    const char *caption;
    TColor colour; // $BBGGRR
};

constexpr BackgroundChoice White{"White", 0xFFFFFF};
constexpr BackgroundChoice PaleYellow{"Pale yellow", 0xE0FFFF};
constexpr BackgroundChoice PaleBlue{"Pale blue", 0xFFEAD9};

// The order matches the first three FontMenu actions (10, 12, 14 point), so a menu index picks its
// size here.
constexpr int FontSizes[] = {10, 12, 14};

// The default chooseFont opens the dialog on the current family and size. On Cancel it leaves both
// untouched and returns false.
bool askFont(QString &family, int &size)
{
    bool ok = false;
    QFont initial(family);
    initial.setPointSize(size);
    const QFont chosen = QFontDialog::getFont(&ok, initial);
    if (ok) {
        family = chosen.family();
        size = chosen.pointSize();
    }
    return ok;
}

} // namespace

InformationPage::InformationPage(const InfoPageProfile &profile, InfoPageHost &host, QWidget *parent)
    : QWidget(parent), chooseFont(askFont), profile_(profile), host_(host), history_(new InfoHistory)
{
    // Parenting history_ to the page makes Qt delete it along with the page.
    history_->setParent(this);
    Viewer = new InfoViewer(this);
    if (!profile_.viewerBorder)
        Viewer->setFrameStyle(QFrame::NoFrame);
    // The font menu must exist before CreateToolBar, which hands FontMenu to the Font button
    // through setMenu.
    CreateFontMenu();
    CreateToolBar();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(InfoToolBar);
    // A stretch of 1 gives the viewer all the height the toolbar leaves.
    layout->addWidget(Viewer, 1);

    ViewerPopup = new QMenu(this);
    CopyImage1 = ViewerPopup->addAction(profile_.copyPictureCaption, this, &InformationPage::CopyImage1Click);

    connect(Viewer, &InfoViewer::hotSpotClicked, this, &InformationPage::ViewerHotSpotClick);
    connect(Viewer, &InfoViewer::mouseReleased, this, &InformationPage::ViewerMouseUp);
    connect(Viewer, &InfoViewer::rightClicked, this, &InformationPage::ViewerRightClick);
    connect(history_, &InfoHistory::changed, this, &InformationPage::ViewerHistoryChange);
}

InformationPage::~InformationPage() = default;

void InformationPage::CreateToolBar()
{
    InfoToolBar = new PageToolBar(this);
    InfoToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // An empty hint leaves a button without a tooltip.
    const auto button = [this](const QString &caption, int image, const QString &hint) {
        QToolButton *b = ToolbarButton(caption, image, InfoToolBar);
        if (!hint.isEmpty())
            applyHint(b, hint);
        InfoToolBar->addWidget(b);
        return b;
    };
    const bool hints = profile_.buttonHints;
    // Home and Font always get a hint; the other buttons get one only when profile_.buttonHints is
    // set.
    IndexBtn = button(QStringLiteral("Home"), 0, QStringLiteral("Main index"));
    FwdBtn = button(QStringLiteral("Forward"), 3, hints ? QStringLiteral("Move forward") : QString());
    BackBtn = button(QStringLiteral("Back"), 2, hints ? QStringLiteral("Move back") : QString());
    HTMLCopyBtn = button(QStringLiteral("Copy"), 4, hints ? QStringLiteral("Copt selected text") : QString());
    HTMLFontBtn = button(QStringLiteral("Font"), 8, QStringLiteral("Change font"));
    HTMLFontBtn->setMenu(FontMenu);
    HTMLFontBtn->setPopupMode(QToolButton::InstantPopup);
    // Without printButton in the profile, HTMLPrintBtn stays null.
    if (profile_.printButton) {
        HTMLPrintBtn = button(QStringLiteral("Print"), 16, QString());
        HTMLPrintBtn->setEnabled(false); // until the window connects its print command
    }
    HTMLHelpBtn = button(QStringLiteral("Help"), 9, hints ? QStringLiteral("Help") : QString());

    // Forward and Back stay off until the history first reports a change. Copy starts enabled only
    // when the profile keeps it always on.
    FwdBtn->setEnabled(false);
    BackBtn->setEnabled(false);
    HTMLCopyBtn->setEnabled(profile_.copyButtonAlwaysOn);
    connect(IndexBtn, &QToolButton::clicked, this, &InformationPage::IndexBtnClick);
    // Both buttons share FwdBtnClick, which uses the sender to tell the direction.
    connect(FwdBtn, &QToolButton::clicked, this, [this] { FwdBtnClick(FwdBtn); });
    connect(BackBtn, &QToolButton::clicked, this, [this] { FwdBtnClick(BackBtn); });
    connect(HTMLCopyBtn, &QToolButton::clicked, this, &InformationPage::HTMLCopyBtnClick);
    connect(HTMLHelpBtn, &QToolButton::clicked, this, [this] { host_.openHelpContents(); });
}

void InformationPage::CreateFontMenu()
{
    FontMenu = new QMenu(this);
    n10Pt = FontMenu->addAction(QStringLiteral("10 point"));
    n12Pt = FontMenu->addAction(QStringLiteral("12 point"));
    n14Pt = FontMenu->addAction(QStringLiteral("14 point"));
    OtherFont = FontMenu->addAction(QStringLiteral("Other.."));
    // All four items call n10PtClick with themselves, so an item's position in the menu decides
    // which size it sets.
    for (QAction *item : FontMenu->actions()) {
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item] { n10PtClick(item); });
    }
    // The ticks are refreshed from the viewer's current size each time just before the menu opens.
    connect(FontMenu, &QMenu::aboutToShow, this, &InformationPage::HTMLFontBtnClick);
}

void InformationPage::FillBackgroundMenu(QMenu *menu)
{
    // White always comes first; the profile decides whether pale blue or pale yellow comes second.
    const BackgroundChoice order[] = {White, profile_.paleBlueBeforeYellow ? PaleBlue : PaleYellow,
                                      profile_.paleBlueBeforeYellow ? PaleYellow : PaleBlue};
    for (const BackgroundChoice &choice : order) {
        QAction *item = menu->addAction(QString::fromLatin1(choice.caption));
        item->setCheckable(true);
        item->setData(choice.colour);
        connect(item, &QAction::triggered, this, [this, item] { White1Click(item); });
    }
    // Each menu filled here gets its own aboutToShow handler, which re-ticks the current colour
    // whenever that menu opens.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { InfoColor1Click(menu); });
}

QToolBar *InformationPage::TakeToolBar(QWidget *newParent)
{
    // The toolbar leaves the page's layout, so the caller must place it in a layout of its own.
    layout()->removeWidget(InfoToolBar);
    InfoToolBar->setParent(newParent);
    return InfoToolBar;
}

bool InformationPage::CopyAvailable() const
{
    return HTMLCopyBtn->isEnabled();
}

QString InformationPage::PageName() const
{
    return QFileInfo(Viewer->currentFile()).fileName();
}

QString InformationPage::CurrentFile() const
{
    return Viewer->currentFile();
}

QString InformationPage::HomeFile() const
{
    // Asked on every idle moment in Siftwell: the folder is searched once.
    const QString folder = host_.linkContext().htmlFolder;
    // The folder is searched again only when it has changed or nothing is cached yet. If the
    // search finds nothing, the home page name appended to the folder is used anyway.
    if (folder != homeFolder_ || homeFile_.isEmpty()) {
        const QString found = ContentPaths::find(folder, profile_.homePage);
        homeFolder_ = folder;
        homeFile_ = found.isEmpty() ? folder + profile_.homePage : found;
    }
    return homeFile_;
}

void InformationPage::LoadPage(const QString &fileName)
{
    // The content folder is set first, so the load is checked against the current HTML folder. The
    // page enters the history only if it loaded.
    Viewer->setContentFolder(host_.linkContext().htmlFolder);
    if (Viewer->loadFile(fileName))
        history_->load(fileName);
}

void InformationPage::RefocusViewer()
{
    if (profile_.refocusAfterPicture)
        Viewer->setFocus();
}

void InformationPage::ViewerHotSpotClick(const QString &target)
{
    // The page's profile, not the host, decides riverPhotoLinks.
    LinkContext context = host_.linkContext();
    context.riverPhotoLinks = profile_.riverPhotoLinks;
    const LinkRoute route = RouteLink(target, context);
    switch (route.kind) {
    case LinkRoute::Refused: return;
    case LinkRoute::Picture:
        // Only profiles with refocusAfterPicture return focus to the viewer after a picture,
        // whereas a clip always returns focus.
        host_.mediaLauncher().showLinkedPicture(route.file);
        RefocusViewer();
        return;
    case LinkRoute::Clip:
        host_.mediaLauncher().playClip(route.file);
        Viewer->setFocus();
        return;
    case LinkRoute::RiverPhoto: host_.showRiverPicture(route.river); return;
    case LinkRoute::Page: LoadFromLink(route, target); return;
    }
}

void InformationPage::LoadFromLink(const LinkRoute &route, const QString &target)
{
    // A missing page is dropped unless the profile sends it to the viewer, whose loadFile then
    // reports the error.
    if (route.missing && !profile_.missingPagesToViewer)
        return;
    Viewer->setContentFolder(host_.linkContext().htmlFolder);
    if (!Viewer->loadFile(route.file))
        return;
    history_->load(route.file);
    if (profile_.riverPhotoLinks)
        host_.syncViewToPage(target.toUpper());
}

void InformationPage::ViewerHistoryChange()
{
    FwdBtn->setEnabled(history_->canGoForward());
    BackBtn->setEnabled(history_->canGoBack());
    // With the Exact rule, Home is disabled only on an exact match with the home file. Otherwise
    // it is left to IdleUpdate, which ignores letter case.
    if (profile_.homeRule == InfoPageProfile::HomeRule::Exact)
        IndexBtn->setEnabled(Viewer->currentFile() != HomeFile());
}

void InformationPage::IdleUpdate()
{
    const bool selection = Viewer->textCursor().hasSelection();
    // The state is set only when it differs, because this runs on every idle moment.
    if (HTMLCopyBtn->isEnabled() != selection)
        HTMLCopyBtn->setEnabled(selection);
    const bool away = Viewer->currentFile().toUpper() != HomeFile().toUpper();
    if (IndexBtn->isEnabled() != away)
        IndexBtn->setEnabled(away);
}

void InformationPage::FwdBtnClick(QToolButton *sender)
{
    // New pages go first in the history, so Back moves to index + 1 and Forward to index - 1. For
    // example, with items [C, B, A] and index 0 showing C, Back loads B at index 1. An index out
    // of range does nothing, and the index moves only when the load succeeds.
    const int index = history_->index() + (sender == BackBtn ? 1 : -1);
    if (index < 0 || index >= history_->items().size())
        return;
    if (Viewer->loadFile(history_->items()[index]))
        history_->setIndex(index);
}

void InformationPage::IndexBtnClick()
{
    const QString home = HomeFile();
    Viewer->setContentFolder(host_.linkContext().htmlFolder);
    // After a successful load, home() records the home page in the history.
    if (Viewer->loadFile(home))
        history_->home(home);
}

void InformationPage::HTMLCopyBtnClick()
{
    Viewer->copy();
}

void InformationPage::ViewerMouseUp()
{
    // The signal is sent even when Copy is always on, so an Edit menu item can still follow the
    // selection.
    const bool available = Viewer->textCursor().hasSelection();
    if (!profile_.copyButtonAlwaysOn)
        HTMLCopyBtn->setEnabled(available);
    emit CopyAvailableChanged(available);
}

void InformationPage::HTMLFontBtnClick()
{
    const int size = Viewer->defaultFontSize();
    bool listed = false;
    // Only one of the three listed sizes can match. If none matches, as with 11 point, Other is
    // ticked instead.
    for (int i = 0; i < 3; ++i) {
        const bool here = size == FontSizes[i];
        FontMenu->actions()[i]->setChecked(here);
        listed = listed || here;
    }
    OtherFont->setChecked(!listed);
}

void InformationPage::n10PtClick(QAction *sender)
{
    // Items 0 to 2 keep the family and set their size. Other opens chooseFont on the current font,
    // and Cancel changes nothing.
    const int index = FontMenu->actions().indexOf(sender);
    if (index >= 0 && index < 3) {
        Viewer->setDefaultFont(Viewer->defaultFontName(), FontSizes[index]);
        return;
    }
    QString family = Viewer->defaultFontName();
    int size = Viewer->defaultFontSize();
    if (chooseFont(family, size))
        Viewer->setDefaultFont(family, size);
}

void InformationPage::InfoColor1Click(QMenu *menu)
{
    for (QAction *item : menu->actions())
        item->setChecked(item->data().toInt() == Viewer->defaultBackground());
}

void InformationPage::White1Click(QAction *sender)
{
    // The colour comes from the data that FillBackgroundMenu stored on the item.
    Viewer->setDefaultBackground(sender->data().toInt());
}

void InformationPage::ViewerRightClick(const QPoint &globalPosition, const QImage &picture)
{
    // The picture is kept for CopyImage1Click, which runs after the popup closes. A null image,
    // given over text, shows no popup.
    rightClickedPicture_ = picture;
    CopyImage1->setEnabled(!picture.isNull());
    if (!picture.isNull())
        ViewerPopup->popup(globalPosition);
}

void InformationPage::CopyImage1Click()
{
    if (!rightClickedPicture_.isNull())
        ClipboardService::setImage(rightClickedPicture_);
}
