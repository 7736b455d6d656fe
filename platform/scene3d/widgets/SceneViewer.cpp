#include "SceneViewer.h"

#include "SceneCamera.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QWheelEvent>

QSurfaceFormat SceneSurfaceFormat()
{
    QSurfaceFormat format;
    format.setSamples(4);
    format.setDepthBufferSize(24);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    return format;
}

bool SceneOpenGLAvailable()
{
    static const bool available = [] {
        QOpenGLContext probe;
        probe.setFormat(SceneSurfaceFormat());
        return probe.create();
    }();
    return available;
}

SceneViewer::SceneViewer(QWidget *parent) : QOpenGLWidget(parent)
{
    setFormat(SceneSurfaceFormat());
    setFocusPolicy(Qt::StrongFocus);
}

SceneViewer::~SceneViewer()
{
    // The GPU textures belong to this widget's context.
    makeCurrent();
    renderer_.release();
    doneCurrent();
}

void SceneViewer::setScene(SceneNode *root, SceneCamera *camera, const SceneMaterialLibrary *materials)
{
    root_ = root;
    camera_ = camera;
    materials_ = materials;
    update();
}

void SceneViewer::paintGL()
{
    if (!root_ || !camera_ || !materials_)
        return;
    const qreal ratio = devicePixelRatioF();
    renderer_.render(*root_, *camera_, *materials_, int(width() * ratio), int(height() * ratio), fieldOfView);
}

void SceneViewer::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event);
}

void SceneViewer::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(event);
}

void SceneViewer::wheelEvent(QWheelEvent *event)
{
    emit wheelTurned(event);
    event->accept();
}
