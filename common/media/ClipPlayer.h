#pragma once
// What the video window asks of a player: open a clip and loop it, pause,
// play on, go back to the start, close. The clip's natural size and a
// failure arrive later, as signals, because media load in the background.
#include <QObject>
#include <QSize>
#include <QString>

class QWidget;

class ClipPlayer : public QObject {
    Q_OBJECT

public:
    ~ClipPlayer() override = default;

    // The widget the clip is drawn into; the window puts it in its display
    // panel, which then owns it.
    virtual QWidget *display() = 0;
    // Opens the clip to loop until close(), and plays it.
    virtual void open(const QString &fileName) = 0;
    virtual void play() = 0; // from the current position
    virtual void pause() = 0;
    virtual void rewind() = 0; // to the start, then play
    virtual void close() = 0;  // stops and lets go of the file

signals:
    void naturalSizeKnown(QSize size);
    void failed();
};

// The real player: QMediaPlayer drawing into a QVideoWidget that the clip
// fills whatever its shape.
ClipPlayer *NewMediaClipPlayer(QObject *parent);
