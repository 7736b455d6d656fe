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
    int CheckedAxis() const { return checkedAxis_; }
    // J + 10: the caliper's opening in scene units, 0 while it is closed.
    float Reading() const { return reading_; }
    bool RockShown() const { return Rock->visible; }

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
    void ChooseAxis(int axis);

    // Draws the model of the start-up's random rock and begins reading it and
    // model 0, which the start-up shows first, on threads of their own, so that
    // the window is built meanwhile; StartUp takes them from there.
    void ReadStartUpModelAhead();
    // Start-up: the caliper, model 0, the first random rock, the camera's turn.
    void StartUp(float km);
    void SetUpCamera();
    void ResetCamera();
    void Orbit(float pitchDegrees, float turnDegrees);
    // Moves the rock and caliper by a mouse drag of (dx, dy) pixels, y up.
    void Pan(float dx, float dy);
    void Wheel(int delta);
    void Zoom(float factor);

private:
    void ReadModelAhead(int32_t index);
    std::optional<SceneMesh> ReadRockModel(int32_t index);
    RockChoice DrawRock(float km);
    void InstallRockModel(int32_t index, SceneMesh mesh);
    void ShowRock(float length);
    void CloseCaliper();
    float RockRadius() const;
    TCaliper *MovingJaw() const;

    int checkedAxis_ = 0;
    float reading_ = 0;
    bool modelFolderReported_ = false; // the missing models' folder has been reported

    // Models being read ahead, each for the file found at the time.
    struct ModelReadAhead {
        int32_t index = -1;
        QString path;
        std::future<SceneMesh> mesh;
    };
    std::vector<ModelReadAhead> readAhead_;
    ModelReadAhead TakeReadAhead(int32_t index);
    // The model of the next random rock when it was drawn ahead with the reading.
    std::optional<int32_t> drawnAheadModel_;
};
