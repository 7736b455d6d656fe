#pragma once
// The video window: a clip from an information page, looping until the
// window closes, with Play, Stop, Rewind, Zoom and Close below it.
#include <QDialog>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

// The largest clip given to a player: far larger than any clip of the pages.
constexpr int64_t ClipFileLimit = int64_t(1) << 30;

// Whether a clip may be given to a player, the window's or the desktop's: a
// regular file inside its folder (a link does not lead out of it) of at most
// ClipFileLimit bytes. It only looks, so a pipe, which would hold a player
// up, is refused at once.
bool ClipMayBeOpened(const QString &fileName);

class ClipPlayer;
class QLabel;
class QStackedWidget;
class QToolButton;
class QWidget;

class TVideoFrm : public QDialog {
    Q_OBJECT

public:
    static constexpr int ToolPanelHeight = 28;

    // The window for the clip, centred on owner. The clip is opened and
    // started once the window is on the screen: the real player, made then,
    // may first wait for the media backend, and the window shows at once
    // whatever that takes. Tests hand in a player of their own. A clip that
    // may not be opened is never given to the player: the window says it is
    // unable to open the file.
    static std::unique_ptr<TVideoFrm> CreateForClip(QWidget *owner, const QString &fileName,
                                                    ClipPlayer *player = nullptr);
    ~TVideoFrm() override;

    QStackedWidget *VidPanel = nullptr;
    QWidget *ToolPnl = nullptr;
    QToolButton *PlayBtn = nullptr;
    QToolButton *StopBtn = nullptr;
    QToolButton *RewindBtn = nullptr;
    QToolButton *ZoomBtn = nullptr;
    QToolButton *CloseBtn = nullptr;
    QLabel *MessageLabel = nullptr; // "Unable to open file"

    QSize NaturalSize() const { return natural_; } // empty until the player reports it

    void PlayBtnClick(QToolButton *sender);
    void CloseBtnClick();
    void ZoomBtnClick();
    void SetZoom(float factor);
    void FormClose();

    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    TVideoFrm(QWidget *owner, ClipPlayer *player);
    void AttachPlayer(ClipPlayer *player);
    void OpenClip();
    void BuildToolPanel();
    void VidPanelResize();
    void NaturalSizeArrived(QSize size);
    void PlayerFailed();
    void SetDisplaySize(QSize display);
    void SetPlaying(bool playing);

    ClipPlayer *player_ = nullptr; // until the clip is opened, a player handed in or none
    QWidget *owner_;
    QString fileName_;
    QSize natural_;
    bool failed_ = false;
    bool closed_ = false;
    bool shownOnce_ = false;
};
