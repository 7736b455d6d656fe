// The clip player on QtMultimedia. The natural size comes from the video
// sink's first frame size, or from the resolution in the metadata once the
// media is loaded, whichever is first; a load error or media that cannot be
// played count as a failure.
#include "common/media/ClipPlayer.h"

#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoSink>
#include <QVideoWidget>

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
            if (status == QMediaPlayer::InvalidMedia)
                fail();
            else if (status == QMediaPlayer::LoadedMedia)
                reportSize(player_->metaData().value(QMediaMetaData::Resolution).toSize());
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
        player_->setSource(QUrl::fromLocalFile(fileName));
        player_->setLoops(QMediaPlayer::Infinite);
        player_->play();
    }
    void play() override { player_->play(); }
    void pause() override { player_->pause(); }
    void rewind() override
    {
        player_->setPosition(0);
        player_->play();
    }
    void close() override
    {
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
        if (failed_)
            return;
        failed_ = true;
        emit failed();
    }

    QMediaPlayer *player_;
    QVideoWidget *video_;
    bool sizeKnown_ = false;
    bool failed_ = false;
};

} // namespace

ClipPlayer *NewMediaClipPlayer(QObject *parent)
{
    return new MediaClipPlayer(parent);
}
