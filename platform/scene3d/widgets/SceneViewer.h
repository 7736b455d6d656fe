#pragma once
// The 3-D view: renders a scene through its camera into a QOpenGLWidget with
// a compatibility-profile context (the custom nodes draw in immediate mode),
// four samples and a 24-bit depth buffer. The scene belongs to the caller and
// must outlive the viewer; mouse events are passed on as signals.
#include "SceneRenderer.h"

#include <QOpenGLWidget>

class SceneCamera;
class SceneMaterialLibrary;
class SceneNode;

class SceneViewer : public QOpenGLWidget {
    Q_OBJECT

public:
    explicit SceneViewer(QWidget *parent = nullptr);
    ~SceneViewer() override;

    void setScene(SceneNode *root, SceneCamera *camera, const SceneMaterialLibrary *materials);
    float fieldOfView = 93.8736f;   // degrees across the width

signals:
    void mousePressed(QMouseEvent *event);
    void mouseMoved(QMouseEvent *event);
    void wheelTurned(QWheelEvent *event);

protected:
    void paintGL() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    SceneNode *root_ = nullptr;
    SceneCamera *camera_ = nullptr;
    const SceneMaterialLibrary *materials_ = nullptr;
    SceneRenderer renderer_;
};

// The surface format of the 3-D view.
QSurfaceFormat SceneSurfaceFormat();
// Whether the platform gives an OpenGL context of that format. Without one a
// QOpenGLWidget must not be shown (the offscreen platform, for one, crashes
// when it flushes such a widget).
bool SceneOpenGLAvailable();
