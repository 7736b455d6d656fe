#pragma once
// The video window: a clip from an information page, looping until the
// window closes, with Play, Stop, Rewind, Zoom and Close below it.
#include <QDialog>
#include <QSize>
#include <QString>

#include <memory>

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
    // whatever that takes. Tests hand in a player of their own.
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
    QLabel *MessageLabel = nullptr;   // "Unable to open file"

    QSize naturalSize() const { return natural_; }   // empty until the player reports it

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
    void attachPlayer(ClipPlayer *player);
    void openClip();
    void buildToolPanel();
    void VidPanelResize();
    void naturalSizeArrived(QSize size);
    void playerFailed();
    void setDisplaySize(QSize display);
    void setPlaying(bool playing);

    ClipPlayer *player_ = nullptr;   // until the clip is opened, a player handed in or none
    QWidget *owner_;
    QString fileName_;
    QSize natural_;
    bool failed_ = false;
    bool closed_ = false;
    bool shownOnce_ = false;
};
