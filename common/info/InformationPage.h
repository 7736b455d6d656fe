#pragma once
// The Information page that the four main windows share: the viewer with its
// toolbar (Home, Forward, Back, Copy, Font, Print, Help), the history, the
// font and background choices and the picture popup. Links go where the
// LinkRouter sends them; what only a window can do (the river photograph,
// the view that belongs to a page, help) it asks of its host.
#include "common/info/InfoPageProfile.h"
#include "platform/LinkRouter.h"

#include <QWidget>

#include <functional>

class InfoHistory;
class InfoViewer;
class MediaLauncher;
class QAction;
class QMenu;
class QToolBar;
class QToolButton;

class InfoPageHost {
public:
    virtual ~InfoPageHost() = default;
    // The folders and the track position; the page sets riverPhotoLinks.
    virtual LinkContext linkContext() const = 0;
    virtual MediaLauncher &mediaLauncher() = 0;
    virtual void showRiverPicture(int number) { Q_UNUSED(number) }
    // A page loaded from a link, with its target upper-cased.
    virtual void syncViewToPage(const QString &target) { Q_UNUSED(target) }
    virtual void openHelpContents() {}
};

class InformationPage : public QWidget {
    Q_OBJECT

public:
    InformationPage(const InfoPageProfile &profile, InfoPageHost &host, QWidget *parent = nullptr);
    ~InformationPage() override;

    InfoViewer *Viewer = nullptr;
    QToolBar *InfoToolBar = nullptr;
    QToolButton *IndexBtn = nullptr;
    QToolButton *FwdBtn = nullptr;
    QToolButton *BackBtn = nullptr;
    QToolButton *HTMLCopyBtn = nullptr;
    QToolButton *HTMLFontBtn = nullptr;
    QToolButton *HTMLPrintBtn = nullptr; // flow programs only
    QToolButton *HTMLHelpBtn = nullptr;
    QMenu *FontMenu = nullptr;
    QAction *n10Pt = nullptr;
    QAction *n12Pt = nullptr;
    QAction *n14Pt = nullptr;
    QAction *OtherFont = nullptr;
    QMenu *ViewerPopup = nullptr;
    QAction *CopyImage1 = nullptr;

    // Shows a page and puts it first in the history: the start page, or the
    // page of a view the window switched to.
    void LoadPage(const QString &fileName);
    // The name of the page shown ("QbS_Index.htm"), empty before the first.
    QString PageName() const;
    QString CurrentFile() const;
    InfoHistory &History() { return *history_; }
    // The home page as Home loads it, resolved in HtmlFolder.
    QString HomeFile() const;

    // Fills the window's "Information text background colour" submenu (in
    // its Options or View menu) with the three colours, in this program's order.
    void FillBackgroundMenu(QMenu *menu);
    // The toolbar for a window that shows it in its own toolbar row.
    QToolBar *TakeToolBar(QWidget *newParent);
    // The Copy button's state, which the Edit menu's item takes in some programs.
    bool CopyAvailable() const;

    // Handlers.
    void ViewerHotSpotClick(const QString &target);
    void ViewerHistoryChange();
    void FwdBtnClick(QToolButton *sender);
    void IndexBtnClick();
    void HTMLCopyBtnClick();
    void ViewerMouseUp();
    void HTMLFontBtnClick();
    void n10PtClick(QAction *sender);
    void InfoColor1Click(QMenu *menu);
    void White1Click(QAction *sender);
    void ViewerRightClick(const QPoint &globalPosition, const QImage &picture);
    void CopyImage1Click();
    // Siftwell's idle handler: Copy follows the selection, and Home is
    // enabled when the page is not the home page, letter case aside.
    void IdleUpdate();

    // The font dialog, replaceable by tests: given the current family and
    // size, gives the chosen ones, or false on Cancel.
    std::function<bool(QString &family, int &size)> chooseFont;

signals:
    // The selection became empty or not, after a mouse release.
    void CopyAvailableChanged(bool available);

private:
    void CreateToolBar();
    void CreateFontMenu();
    void LoadFromLink(const LinkRoute &route, const QString &target);
    void RefocusViewer();

    const InfoPageProfile &profile_;
    InfoPageHost &host_;
    InfoHistory *history_;
    QImage rightClickedPicture_;
    mutable QString homeFolder_;
    mutable QString homeFile_;
};
