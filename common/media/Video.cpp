/*
 * Runs the video window. CreateForClip builds it at a small size and marks a refused clip as
 * failed before it is shown. The first non-spontaneous show queues OpenClip, which attaches a
 * player if none was handed in, opens the clip and sets the buttons. The player answers through
 * signals: naturalSizeKnown fits the window to the clip and enables Zoom, and failed switches to
 * the message page and disables the controls. failed_ and closed_ stop every later step after
 * either event.
 */
#include "common/media/Video.h"

#include "common/frame/CentreOnOwner.h"
#include "common/frame/PaintAtOnce.h"
#include "common/media/ClipPlayer.h"
#include "platform/VideoZoom.h"

#include "platform/BinStream.h"
#include "platform/ContentPaths.h"
#include "platform/Numeric.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {

// Until a player's display is inserted at DisplayPage, the message label is the stack's only page;
// the insertion moves it to MessagePage.
constexpr int DisplayPage = 0;
constexpr int MessagePage = 1;

QToolButton *flatButton(QWidget *parent, const QIcon &icon, const QString &text, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(icon);
    button->setText(text);
    button->setToolTip(hint);
    // Buttons given no icon, such as Zoom and close, show their text instead.
    button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    // Two less than the panel, because the row keeps a margin of 1 above and below: 28 - 2 = 26.
    button->setFixedHeight(TVideoFrm::ToolPanelHeight - 2);
    return button;
}

} // namespace

TVideoFrm::TVideoFrm(QWidget *owner, ClipPlayer *player) : QDialog(owner, Qt::Tool), owner_(owner)
{
    setWindowTitle(QStringLiteral("Video clip"));
    setModal(true);
    VidPanel = new QStackedWidget(this);
    VidPanel->setFrameShape(QFrame::Panel);
    VidPanel->setFrameShadow(QFrame::Sunken);
    VidPanel->setAutoFillBackground(true);
    QPalette black = VidPanel->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    VidPanel->setPalette(black);
    MessageLabel = new QLabel(VidPanel);
    MessageLabel->setAlignment(Qt::AlignCenter);
    MessageLabel->setPalette(black);
    VidPanel->addWidget(MessageLabel);
    BuildToolPanel();
    // A player handed in is attached at once; otherwise OpenClip makes the real one.
    if (player)
        AttachPlayer(player);
}

void TVideoFrm::AttachPlayer(ClipPlayer *player)
{
    player_ = player;
    // The dialog owns the player from here on, and VidPanel owns the display it draws into.
    player_->setParent(this);
    VidPanel->insertWidget(DisplayPage, player_->display());
    VidPanel->setCurrentIndex(DisplayPage);
    connect(player_, &ClipPlayer::naturalSizeKnown, this, &TVideoFrm::NaturalSizeArrived);
    connect(player_, &ClipPlayer::failed, this, &TVideoFrm::PlayerFailed);
}

TVideoFrm::~TVideoFrm()
{
    // The player goes before the display it draws into.
    delete player_;
}

void TVideoFrm::BuildToolPanel()
{
    ToolPnl = new QWidget(this);
    auto *row = new QHBoxLayout(ToolPnl);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(1);
    QStyle *s = style();
    PlayBtn = flatButton(ToolPnl, s->standardIcon(QStyle::SP_MediaPlay), QStringLiteral("Play"),
                         QStringLiteral("play"));
    StopBtn = flatButton(ToolPnl, s->standardIcon(QStyle::SP_MediaPause), QStringLiteral("Stop"),
                         QStringLiteral("stop "));
    RewindBtn = flatButton(ToolPnl, s->standardIcon(QStyle::SP_MediaSkipBackward), QStringLiteral("Rewind"),
                           QStringLiteral("rewind"));
    ZoomBtn = flatButton(ToolPnl, QIcon(), QStringLiteral("Zoom"), QStringLiteral("Zoom"));
    ZoomBtn->setCheckable(true);
    CloseBtn = flatButton(ToolPnl, QIcon(), QStringLiteral("close"), QStringLiteral("Close video clip"));
    for (QToolButton *button : {PlayBtn, StopBtn, RewindBtn, ZoomBtn})
        row->addWidget(button);
    row->addStretch(1);
    row->addWidget(CloseBtn);
    // Every control but Close starts disabled; SetPlaying and NaturalSizeArrived enable them.
    for (QToolButton *button : {PlayBtn, StopBtn, RewindBtn, ZoomBtn})
        button->setEnabled(false);
    for (QToolButton *button : {PlayBtn, StopBtn, RewindBtn})
        connect(button, &QToolButton::clicked, this, [this, button] { PlayBtnClick(button); });
    connect(ZoomBtn, &QToolButton::clicked, this, &TVideoFrm::ZoomBtnClick);
    connect(CloseBtn, &QToolButton::clicked, this, &TVideoFrm::CloseBtnClick);
}

std::unique_ptr<TVideoFrm> TVideoFrm::CreateForClip(QWidget *owner, const QString &fileName, ClipPlayer *player)
{
    std::unique_ptr<TVideoFrm> form(new TVideoFrm(owner, player));
    // Until the clip tells its size the window keeps a small size of its own.
    form->resize(240, 180 + ToolPanelHeight);
    form->fileName_ = fileName;
    // A refused clip fails before the window is shown, so OpenClip returns at once and no player
    // ever sees the file.
    if (!ClipMayBeOpened(fileName))
        form->PlayerFailed();
    return form;
}

void TVideoFrm::OpenClip()
{
    // The queued call may come after the window was closed or hidden, or after a failure, and then
    // does nothing.
    if (closed_ || failed_ || !isVisible())
        return;
    // Painted before the backend may hold the event loop up.
    PaintAtOnce(this);
    // The player is made without a parent; AttachPlayer gives it to the dialog.
    if (!player_)
        AttachPlayer(NewMediaClipPlayer(nullptr));
    player_->open(fileName_);
    // The player may report a failure during open, which has already disabled the controls.
    if (!failed_)
        SetPlaying(true);
}

void TVideoFrm::NaturalSizeArrived(QSize size)
{
    // A size that arrives after a failure is ignored, so the message page stays in view.
    if (failed_)
        return;
    natural_ = size;
    ZoomBtn->setEnabled(true);
    // A factor of 1 gives the natural size; a 320x240 clip makes a window of 320x268.
    SetDisplaySize(zoomedSize(1.0f, natural_));
    CentreOnOwner(this, owner_);
}

void TVideoFrm::PlayerFailed()
{
    failed_ = true;
    MessageLabel->setText(QStringLiteral("Unable to open file"));
    VidPanel->setCurrentIndex(MessagePage);
    for (QToolButton *button : {PlayBtn, StopBtn, RewindBtn, ZoomBtn})
        button->setEnabled(false);
}

void TVideoFrm::SetPlaying(bool playing)
{
    StopBtn->setEnabled(playing);
    PlayBtn->setEnabled(!playing);
    RewindBtn->setEnabled(!playing);
}

void TVideoFrm::PlayBtnClick(QToolButton *sender)
{
    if (sender == PlayBtn)
        player_->play();
    else if (sender == StopBtn)
        player_->pause();
    else
        player_->rewind();
    // Stop enables Play and Rewind; Play and Rewind enable only Stop.
    SetPlaying(sender != StopBtn);
}

void TVideoFrm::CloseBtnClick()
{
    done(QDialog::Accepted);
}

void TVideoFrm::ZoomBtnClick()
{
    // Zoom is enabled only once the natural size is known, so its height is above 0.
    float factor = 1.0f;
    if (ZoomBtn->isChecked()) {
        const QScreen *shown = screen();
        factor = zoomFactor(shown->geometry().height(), natural_.height());
    }
    SetZoom(factor);
}

void TVideoFrm::SetZoom(float factor)
{
    SetDisplaySize(zoomedSize(factor, natural_));
    const QRect area = screen()->geometry();
    // frameGeometry minus geometry is the decoration, so adding the client size gives the outer
    // size. The window is centred on that: a 1920-wide screen and a 660-wide frame put its left
    // edge at 630.
    const QSize frame = frameGeometry().size() - geometry().size() + size();
    move(area.left() + Div(area.width() - frame.width(), 2), area.top() + Div(area.height() - frame.height(), 2));
}

void TVideoFrm::SetDisplaySize(QSize display)
{
    // The tool panel's height is added below the display.
    resize(display.width(), display.height() + ToolPanelHeight);
}

void TVideoFrm::VidPanelResize()
{
    VidPanel->setGeometry(0, 0, width(), height() - ToolPanelHeight);
    ToolPnl->setGeometry(0, height() - ToolPanelHeight, width(), ToolPanelHeight);
}

void TVideoFrm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    VidPanelResize();
}

void TVideoFrm::showEvent(QShowEvent *event)
{
    // Computed before shownOnce_ is set. Spontaneous shows, such as a restore from minimised,
    // neither recentre the window nor reopen the clip.
    const bool first = !event->spontaneous() && !shownOnce_;
    if (!event->spontaneous())
        CentreOnOwner(this, owner_);
    QDialog::showEvent(event);
    VidPanelResize();
    if (first) {
        shownOnce_ = true;
        // A zero timer lets the show finish, so the window is on the screen before the player
        // opens the clip.
        QTimer::singleShot(0, this, &TVideoFrm::OpenClip);
    }
}

void TVideoFrm::FormClose()
{
    // done may run more than once, but the player is closed only the first time.
    if (closed_)
        return;
    closed_ = true;
    if (player_)
        player_->close();
}

void TVideoFrm::done(int result)
{
    // The player stops and lets go of the file before the dialog ends.
    FormClose();
    QDialog::done(result);
}

bool ClipMayBeOpened(const QString &fileName)
{
    try {
        // openable throws EFileFormat when it refuses the file; its return value is not used.
        ContentPaths::openable(QFileInfo(fileName).absolutePath(), fileName, ClipFileLimit);
        return true;
    } catch (const EFileFormat &) {
        return false;
    }
}
