/*
 * Runs a scene viewer in its own OpenGL window: it builds the surface format, checks once whether
 * a context of that format can be created, and hands the caller's scene, camera and material
 * library to the renderer on each paint. setScene only stores the three pointers and asks for a
 * repaint, and paintGL draws nothing until all three are set. Mouse, wheel, enter and leave events
 * are passed on as signals.
 */
#include "platform/scene3d/widgets/SceneViewer.h"

#include "platform/scene3d/SceneCamera.h"

#include <QEvent>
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
    // The probe runs on the first call only; every later call returns the stored result.
    static const bool available = [] {
        QOpenGLContext probe;
        probe.setFormat(SceneSurfaceFormat());
        return probe.create();
    }();
    return available;
}

SceneViewer::SceneViewer() : QOpenGLWindow(QOpenGLWindow::NoPartialUpdate)
{
    setFormat(SceneSurfaceFormat());
}

SceneViewer::~SceneViewer()
{
    // The GPU textures belong to this window's context.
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

QImage SceneViewer::renderFrame()
{
    // A window that has no context yet yields a null image.
    if (!isValid())
        return {};
    makeCurrent();
    paintGL();
    return grabFramebuffer();
}

void SceneViewer::paintGL()
{
    if (!root_ || !camera_ || !materials_)
        return;
    // The renderer works in device pixels: at a ratio of 1.5, an 800 by 600 window renders at 1200
    // by 900.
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

bool SceneViewer::event(QEvent *event)
{
    if (event->type() == QEvent::Enter)
        emit pointerEntered();
    else if (event->type() == QEvent::Leave)
        emit pointerLeft();
    return QOpenGLWindow::event(event);
}
