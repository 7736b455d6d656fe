// The clip player on QtMultimedia. The natural size comes from the video
// sink's first frame size, or from the resolution in the metadata once the
// media is loaded, whichever is first; a load error or media that cannot be
// played count as a failure.
//
// Playing waits until the clip is loaded: the GStreamer backend, told to play
// while it still loads the clip, now and then stays in the loaded state
// without ever starting (a black window and no frame, in about one open in
// four of a run at 800x600), whereas play on a loaded clip always starts.
#include "common/media/ClipPlayer.h"

#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoSink>
#include <QVideoWidget>

#include <utility>

namespace {

class MediaClipPlayer : public ClipPlayer {
public:
    explicit MediaClipPlayer(QObject *parent)
    {
        setParent(parent);
        player_ = new QMediaPlayer(this);
        video_ = new QVideoWidget;
        video_->setAspectRatioMode(Qt::IgnoreAspectRatio);
        player_->setVideoOutput(video_);
        connect(player_, &QMediaPlayer::errorOccurred, this, [this] { fail(); });
        connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::InvalidMedia) {
                fail();
            } else if (status == QMediaPlayer::LoadedMedia && loading_) {
                loading_ = false;
                reportSize(player_->metaData().value(QMediaMetaData::Resolution).toSize());
                if (std::exchange(playWhenLoaded_, false))
                    player_->play();
            }
        });
        // The sink tells of a new size while it holds its own lock, so it is
        // asked for the size only once it has let go.
        connect(
            video_->videoSink(), &QVideoSink::videoSizeChanged, this,
            [this] { reportSize(video_->videoSink()->videoSize()); }, Qt::QueuedConnection);
    }

    QWidget *display() override { return video_; }

    void open(const QString &fileName) override
    {
        loading_ = true;
        player_->setLoops(QMediaPlayer::Infinite);
        player_->setSource(QUrl::fromLocalFile(fileName));
        play();
    }
    void play() override
    {
        if (loading_)
            playWhenLoaded_ = true;
        else
            player_->play();
    }
    void pause() override
    {
        playWhenLoaded_ = false;
        player_->pause();
    }
    void rewind() override
    {
        player_->setPosition(0);
        play();
    }
    void close() override
    {
        loading_ = playWhenLoaded_ = false;
        player_->stop();
        player_->setSource(QUrl());
    }

private:
    void reportSize(QSize size)
    {
        if (sizeKnown_ || failed_ || size.isEmpty())
            return;
        sizeKnown_ = true;
        emit naturalSizeKnown(size);
    }
    void fail()
    {
        loading_ = playWhenLoaded_ = false;
        if (failed_)
            return;
        failed_ = true;
        emit failed();
    }

    QMediaPlayer *player_;
    QVideoWidget *video_;
    bool loading_ = false;        // the clip is opened and not yet loaded
    bool playWhenLoaded_ = false; // play was asked for while it loaded
    bool sizeKnown_ = false;
    bool failed_ = false;
};

} // namespace

ClipPlayer *NewMediaClipPlayer(QObject *parent)
{
    return new MediaClipPlayer(parent);
}
