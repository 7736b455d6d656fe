#pragma once
// The window of a picture that a model draws off screen: the river reach of
// Eddyworks, for one. The model renders into the host's PictureSurface and
// presents it; the host only copies that image to the screen. It never asks
// the model to draw again, so an overlay drawn straight into the shown image
// (the tape magnifier, the exclusive-or crosshair of the cross-section) stays
// until the model presents its next picture.
//
// It takes the keyboard focus when clicked, so that the wheel reaches it, and
// passes the mouse, the wheel and the keys on as signals, with positions in
// the image's pixels.
#include "platform/PictureSurface.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

class PictureHost : public QWidget {
    Q_OBJECT

public:
    explicit PictureHost(QWidget *parent = nullptr);
    ~PictureHost() override;

    // What the model draws on. The host owns it; a model given it must not
    // outlive the host.
    PictureSurface &surface() { return surface_; }
    // The picture as shown, overlays included.
    const QImage &image() const { return surface_.image(); }

    // The picture's own size, one logical pixel per image pixel.
    QSize sizeHint() const override;

    // Off by default: a new picture is shown at the next paint, so pictures
    // presented in a burst cost one paint. On: each picture is painted and
    // put on the screen before present() returns, for animations that step
    // faster than the event loop comes round.
    void setRepaintAtOnce(bool atOnce) { repaintAtOnce_ = atOnce; }

signals:
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    // buttons: those held while the mouse moves (none while it hovers).
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    // delta: eighths of a degree, 120 for one notch away from the user.
    void wheelTurned(int delta, Qt::KeyboardModifiers modifiers, QPoint position);
    void keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void pictureChanged();

    PictureSurface surface_;
    QSize shownSize_;
    bool repaintAtOnce_ = false;
};
