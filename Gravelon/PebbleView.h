#pragma once
// The Rock page of Gravelon's main window: the toolbar of the 3-D pebble view,
// the view itself and the caliper's scale under it. The page passes the
// pupil's actions on to the pebble scene and shows the result.
#include "Gravelon/PebbleScene.h"

#include <QWidget>

#include <functional>

class QAction;
class QActionGroup;
class QMouseEvent;
class QShowEvent;
class QToolBar;
class QWheelEvent;
class SceneViewer;
class TRulePic;

class TPebbleView : public QWidget {
    Q_OBJECT

public:
    // currentRock is the window's CurrentRock; distanceKm gives the distance
    // downstream that New draws a rock for.
    TPebbleView(TRockInfo &currentRock, std::function<float()> distanceKm, QWidget *parent = nullptr);
    ~TPebbleView() override;

    PebbleScene Scene;
    QToolBar *RockToolBar = nullptr;
    QAction *NewRockBtn = nullptr;
    QAction *XBtn = nullptr;
    QAction *YBtn = nullptr;
    QAction *ZBtn = nullptr;
    QAction *ZoomInBtn = nullptr;
    QAction *ZoomOutBtn = nullptr;
    QAction *AxisBtn = nullptr;
    QAction *CameraResetBtn = nullptr;
    QWidget *ViewArea = nullptr;     // holds the viewer, or the word that there is none
    SceneViewer *GLViewer = nullptr; // made after the first showing; none without OpenGL
    QWidget *GLContainer = nullptr;  // the viewer's place in the form
    TRulePic *RulePic = nullptr;
    float LastMouseX = 0;
    float LastMouseY = 0;

    // New empties the pebble entry boxes of the Data page through this.
    std::function<void()> ClearPebbleBoxes;

    // Builds the caliper, loads model 0, draws the first rock and turns the camera.
    void StartUp();
    // Shows a stored rock again; false when the record cannot be a rock.
    bool ShowStoredRock(const TRockInfo &info);
    // Frees the viewer and its GPU objects; the scene stays.
    void FreeViewer();

    void NewRockBtnClick();
    void XbtnClick(QAction *sender);
    void ZoomInBtnClick(QAction *sender);
    void AxisBtnClick();
    void CameraResetBtnClick();
    void GLViewerMouseDown(QMouseEvent *event);
    void GLViewerMouseMove(QMouseEvent *event);
    void GLViewerMouseWheel(QWheelEvent *event);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CreateViewer();
    void ShowViewerHint(const QString &text);
    QAction *AddButton(const QString &text, int imageIndex, const QString &hint);
    // Shows the scene's state: the ticked axis button, the scale and the view.
    void ShowScene();
    void RedrawView();

    std::function<float()> distanceKm_;
    QActionGroup *axisGroup_ = nullptr;
    bool viewerAsked_ = false;
};
