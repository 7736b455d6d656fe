/*
 * Builds the Rock page and turns each toolbar click, drag and wheel turn into a call on the pebble
 * scene. After each call it shows the scene's state through ShowScene: the ticked axis button, the
 * scale's reading and a redraw. The scene is set up at construction, and reading its start-up
 * models begins then. The OpenGL viewer is made only by a queued call after the first showing.
 * GLViewer and GLContainer therefore stay null until then, and for good when OpenGL cannot start
 * or FreeViewer has run first.
 */
#include "Gravelon/PebbleView.h"

#include "Gravelon/RulePic.h"
#include "bedloadmodel/PebbleCamera.h"
#include "common/controls/Hints.h"
#include "common/controls/ToolbarIcons.h"
#include "platform/scene3d/widgets/SceneViewer.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

TPebbleView::TPebbleView(TRockInfo &currentRock, std::function<float()> distanceKm, QWidget *parent)
    : QWidget(parent), Scene(currentRock), distanceKm_(std::move(distanceKm))
{
    // This runs before any widget is built, so the model files are read on their own threads while
    // the toolbar and layout are made.
    Scene.ReadStartUpModelAhead();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    RockToolBar = new QToolBar(this);
    // Eight captioned buttons share the small layout's 430 pixels: with each
    // caption beside its picture they would not fit, so it stands under it.
    RockToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    RockToolBar->layout()->setSpacing(0);
    RockToolBar->setContentsMargins(0, 0, 0, 0);
    QFont font = RockToolBar->font();
    // Caps the caption font at 8 points; a smaller font is kept as it is.
    font.setPointSizeF(std::min(font.pointSizeF(), 8.0));
    RockToolBar->setFont(font);
    NewRockBtn = AddButton(QStringLiteral("New"), 48, QStringLiteral("Select a new rock sample"));
    XBtn = AddButton(QStringLiteral("a axis"), 43, QStringLiteral("Measure the  a-axis (largest)"));
    YBtn = AddButton(QStringLiteral("b axis"), 46, QStringLiteral("Mesure the b-axis"));
    ZBtn = AddButton(QStringLiteral("c axis"), 47, QStringLiteral("Measure the c-axis"));
    ZoomInBtn = AddButton(QStringLiteral("Zoom in"), 15, QString());
    ZoomOutBtn = AddButton(QStringLiteral("Zoom out"), 51, QString());
    AxisBtn = AddButton(QStringLiteral("Axes"), 52, QStringLiteral("Show axes"));
    CameraResetBtn = AddButton(QStringLiteral("Reset"), 53, QStringLiteral("Reset view"));

    // The exclusive group keeps one axis button ticked, so ShowScene's ticking of the scene's axis
    // unticks the other two.
    axisGroup_ = new QActionGroup(this);
    axisGroup_->setExclusive(true);
    for (QAction *axis : {XBtn, YBtn, ZBtn}) {
        axis->setCheckable(true);
        axisGroup_->addAction(axis);
        // triggered, not toggled: ticking a button from code runs no handler.
        connect(axis, &QAction::triggered, this, [this, axis] { XbtnClick(axis); });
    }
    // This matches the scene's starting axis, 0 (a).
    XBtn->setChecked(true);
    AxisBtn->setCheckable(true);
    connect(NewRockBtn, &QAction::triggered, this, &TPebbleView::NewRockBtnClick);
    // Both zoom buttons share one handler, which tells them apart by the action it is given.
    connect(ZoomInBtn, &QAction::triggered, this, [this] { ZoomInBtnClick(ZoomInBtn); });
    connect(ZoomOutBtn, &QAction::triggered, this, [this] { ZoomInBtnClick(ZoomOutBtn); });
    connect(AxisBtn, &QAction::triggered, this, &TPebbleView::AxisBtnClick);
    connect(CameraResetBtn, &QAction::triggered, this, &TPebbleView::CameraResetBtnClick);
    layout->addWidget(RockToolBar);

    // The 3-D view itself comes after the window is on the screen: making an
    // OpenGL context is the slowest part of a start, and nothing needs it sooner.
    ViewArea = new QWidget(this);
    auto *viewLayout = new QVBoxLayout(ViewArea);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ViewArea, 1);

    RulePic = new TRulePic(this);
    layout->addWidget(RulePic);
}

TPebbleView::~TPebbleView() = default;

void TPebbleView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first showing asks for the viewer. Hiding and showing the page again makes none,
    // and neither does a showing after FreeViewer.
    if (viewerAsked_)
        return;
    viewerAsked_ = true;
    // Queued, so the viewer is made when the event loop runs again, after the window is on the
    // screen rather than during its showing.
    QMetaObject::invokeMethod(this, &TPebbleView::CreateViewer, Qt::QueuedConnection);
}

void TPebbleView::CreateViewer()
{
    // Without OpenGL the area gets a label instead, and GLViewer stays null, which RedrawView
    // allows for.
    if (!SceneOpenGLAvailable()) {
        auto *missing = new QLabel(QStringLiteral("3-D view not available: OpenGL could not be started"), ViewArea);
        missing->setAlignment(Qt::AlignCenter);
        missing->setWordWrap(true);
        ViewArea->layout()->addWidget(missing);
        return;
    }
    GLViewer = new SceneViewer;
    GLViewer->setScene(&Scene.GLScene, Scene.GLCamera, &Scene.MatLib);
    // The container puts the viewer's window into the layout and is what takes keyboard focus.
    GLContainer = QWidget::createWindowContainer(GLViewer, ViewArea);
    GLContainer->setFocusPolicy(Qt::StrongFocus);
    applyHint(GLContainer, QStringLiteral("Use the left mouse button to rotate the view: use the right button to pan"));
    connect(GLViewer, &SceneViewer::mousePressed, this, &TPebbleView::GLViewerMouseDown);
    connect(GLViewer, &SceneViewer::mouseMoved, this, &TPebbleView::GLViewerMouseMove);
    connect(GLViewer, &SceneViewer::wheelTurned, this, &TPebbleView::GLViewerMouseWheel);
    // The native window takes the pointer from the form, so the status line's
    // hint is shown from here.
    connect(GLViewer, &SceneViewer::pointerEntered, this, [this] { ShowViewerHint(GLContainer->statusTip()); });
    connect(GLViewer, &SceneViewer::pointerLeft, this, [this] { ShowViewerHint(QString()); });
    ViewArea->layout()->addWidget(GLContainer);
}

void TPebbleView::ShowViewerHint(const QString &text)
{
    // The status tip event is sent as if from the container itself, so an empty text clears the
    // status line.
    QStatusTipEvent tip(text);
    QCoreApplication::sendEvent(GLContainer, &tip);
}

QAction *TPebbleView::AddButton(const QString &text, int imageIndex, const QString &hint)
{
    // An empty hint sets none, as for the two zoom buttons.
    QAction *action = RockToolBar->addAction(ToolbarIcon24(imageIndex), text);
    if (!hint.isEmpty())
        applyHint(action, hint);
    return action;
}

void TPebbleView::StartUp()
{
    // The distance is asked for at start-up, so the first rock is drawn for the distance current
    // then.
    Scene.StartUp(distanceKm_());
    ShowScene();
}

void TPebbleView::ShowScene()
{
    QAction *const axes[] = {XBtn, YBtn, ZBtn};
    // CheckedAxis is 0, 1 or 2, the index into axes. setChecked emits no triggered, so no click
    // handler runs again.
    axes[Scene.CheckedAxis()]->setChecked(true);
    RulePic->setReading(Scene.Reading());
    RedrawView();
}

void TPebbleView::RedrawView()
{
    // While there is no viewer, nothing is drawn, but the scene keeps its state and is shown whole
    // once a viewer draws it.
    if (GLViewer)
        GLViewer->update();
}

bool TPebbleView::ShowStoredRock(const TRockInfo &info)
{
    const bool shown = Scene.ShowStoredRock(info);
    // This runs even when the record is refused, so the page goes on showing the scene as it
    // stands.
    ShowScene();
    return shown;
}

void TPebbleView::FreeViewer()
{
    viewerAsked_ = true; // none is made after this
    delete GLContainer;  // and the viewer window with it
    // Both pointers are cleared, so RedrawView and the mouse-move handler find no viewer.
    GLContainer = nullptr;
    GLViewer = nullptr;
}

void TPebbleView::NewRockBtnClick()
{
    Scene.NewRandomRock(distanceKm_());
    // The callback is optional; when it is unset, the Data page's boxes are left as they are.
    if (ClearPebbleBoxes)
        ClearPebbleBoxes();
    ShowScene();
}

void TPebbleView::XbtnClick(QAction *sender)
{
    // The action gives the axis: XBtn 0, YBtn 1, any other 2 (c).
    Scene.ChooseAxis(sender == XBtn ? 0 : sender == YBtn ? 1 : 2);
    ShowScene();
}

void TPebbleView::ZoomInBtnClick(QAction *sender)
{
    Scene.Zoom(sender == ZoomInBtn ? kZoomInFactor : kZoomOutFactor);
    ShowScene();
}

void TPebbleView::AxisBtnClick()
{
    // The button's state after the click turns the rock's axes on or off.
    Scene.Rock->showAxes = AxisBtn->isChecked();
    ShowScene();
}

void TPebbleView::CameraResetBtnClick()
{
    Scene.ResetCamera();
    ShowScene();
}

void TPebbleView::GLViewerMouseDown(QMouseEvent *event)
{
    // The press only records where a drag starts; the move handler works from it.
    LastMouseX = float(event->position().x());
    LastMouseY = float(event->position().y());
}

void TPebbleView::GLViewerMouseMove(QMouseEvent *event)
{
    if (GLContainer)
        GLContainer->setFocus();
    const float x = float(event->position().x()), y = float(event->position().y());
    // A left drag orbits. Moving up 10 pixels gives a pitch of 10, and moving right 10 gives a
    // turn of -10. A right drag pans, with y flipped so that up is positive. With no button held,
    // only the last position changes.
    if (event->buttons() & Qt::LeftButton)
        Scene.Orbit(LastMouseY - y, LastMouseX - x);
    else if (event->buttons() & Qt::RightButton)
        Scene.Pan(x - LastMouseX, LastMouseY - y);
    // The last position is updated on every move, so each drag step is measured from the event
    // before it, not from the press.
    LastMouseX = x;
    LastMouseY = y;
    RedrawView();
}

void TPebbleView::GLViewerMouseWheel(QWheelEvent *event)
{
    // angleDelta's y is in eighths of a degree; the scene turns it into a zoom factor.
    Scene.Wheel(event->angleDelta().y());
    RedrawView();
}
