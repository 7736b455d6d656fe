#pragma once
// The scene of Gravelon's 3-D pebble view and everything done to it: the
// lights, the rock on its base, the caliper, the camera and the materials;
// loading models and textures, new random rocks, stored rocks, turning the
// rock, placing the caliper and moving the camera. It needs no window and no
// graphics context; the view draws it and passes the pupil's actions on.
#include "Gravelon/GL_Pebbles.h"
#include "bedloadmodel/Qb_Objects.h"
#include "bedloadmodel/RockDraw.h"
#include "platform/scene3d/SceneCamera.h"
#include "platform/scene3d/SceneMaterials.h"
#include "platform/scene3d/SceneMesh.h"

#include <QString>

#include <future>
#include <optional>
#include <vector>

class PebbleScene {
public:
    // The rock shown is recorded in currentRock (the window's CurrentRock).
    explicit PebbleScene(TRockInfo &currentRock);

    SceneNode GLScene;
    SceneLight *GLLightSource1 = nullptr;
    SceneNode *DCTarget = nullptr;
    SceneNode *SceneBase = nullptr;
    SceneFreeForm *Rock = nullptr;
    SceneNode *RulerDC = nullptr;
    SceneCamera *GLCamera = nullptr;
    SceneLight *GLLightSource = nullptr;
    SceneMaterialLibrary MatLib;
    TRockInfo &CurrentRock;

    // The ticked axis button: 0 a, 1 b, 2 c.
    int checkedAxis() const { return checkedAxis_; }
    // J + 10: the caliper's opening in scene units, 0 while it is closed.
    float reading() const { return reading_; }
    bool rockShown() const { return Rock->visible; }

    void BuildCaliper(SceneNode *parent);
    void LoadRockModel(int32_t index);
    void SetRockTexture(int32_t index);
    void NewRandomRock(float km);
    // False, with nothing changed, for a record that cannot be a rock.
    bool ShowStoredRock(const TRockInfo &info);
    void TurnRock(int axis);
    void PlaceCaliper();
    // Ticks an axis button: turns the rock and closes the caliper on it.
    // Ticking the button that is ticked already does nothing.
    void chooseAxis(int axis);

    // Draws the model of the start-up's random rock and begins reading it and
    // model 0, which the start-up shows first, on threads of their own, so that
    // the window is built meanwhile; startUp takes them from there.
    void readStartUpModelAhead();
    // Start-up: the caliper, model 0, the first random rock, the camera's turn.
    void startUp(float km);
    void SetUpCamera();
    void ResetCamera();
    void orbit(float pitchDegrees, float turnDegrees);
    // Moves the rock and caliper by a mouse drag of (dx, dy) pixels, y up.
    void pan(float dx, float dy);
    void wheel(int delta);
    void zoom(float factor);

private:
    void readModelAhead(int32_t index);
    std::optional<SceneMesh> readRockModel(int32_t index);
    RockChoice drawRock(float km);
    void installRockModel(int32_t index, SceneMesh mesh);
    void showRock(float length);
    void closeCaliper();
    float rockRadius() const;
    TCaliper *movingJaw() const;

    int checkedAxis_ = 0;
    float reading_ = 0;
    bool modelFolderReported_ = false;   // the missing models' folder has been reported

    // Models being read ahead, each for the file found at the time.
    struct ModelReadAhead {
        int32_t index = -1;
        QString path;
        std::future<SceneMesh> mesh;
    };
    std::vector<ModelReadAhead> readAhead_;
    ModelReadAhead takeReadAhead(int32_t index);
    // The model of the next random rock when it was drawn ahead with the reading.
    std::optional<int32_t> drawnAheadModel_;
};
