#pragma once
// The 3-D view: renders a scene through its camera into a native OpenGL
// window with a compatibility-profile context (the custom nodes draw in
// immediate mode), four samples and a 24-bit depth buffer. Being a window of
// its own, put into a form with QWidget::createWindowContainer, it keeps the
// rest of the form painted without OpenGL. The scene belongs to the caller
// and must outlive the viewer; mouse events and the pointer's coming and
// going are passed on as signals.
#include "platform/scene3d/SceneRenderer.h"

#include <QOpenGLWindow>

class SceneCamera;
class SceneMaterialLibrary;
class SceneNode;

class SceneViewer : public QOpenGLWindow {
    Q_OBJECT

public:
    SceneViewer();
    ~SceneViewer() override;

    void setScene(SceneNode *root, SceneCamera *camera, const SceneMaterialLibrary *materials);
    // Draws the scene as it is now and reads the frame back (the window's
    // own framebuffer holds nothing readable once a frame has been shown).
    QImage renderFrame();
    float fieldOfView = 93.8736f; // degrees across the width

signals:
    void mousePressed(QMouseEvent *event);
    void mouseMoved(QMouseEvent *event);
    void wheelTurned(QWheelEvent *event);
    void pointerEntered();
    void pointerLeft();

protected:
    void paintGL() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;

private:
    SceneNode *root_ = nullptr;
    SceneCamera *camera_ = nullptr;
    const SceneMaterialLibrary *materials_ = nullptr;
    SceneRenderer renderer_;
};

// The surface format of the 3-D view.
QSurfaceFormat SceneSurfaceFormat();
// Whether the platform gives an OpenGL context of that format. Without one
// the viewer must not be shown. The first call creates a context: call it
// only once the program's window is on the screen.
bool SceneOpenGLAvailable();
