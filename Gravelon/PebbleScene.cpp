#include "Gravelon/PebbleScene.h"

#include "bedloadmodel/CaliperPlacement.h"
#include "bedloadmodel/PebbleCamera.h"
#include "bedloadmodel/RockDraw.h"
#include "platform/BinStream.h"
#include "platform/ContentPaths.h"
#include "platform/Numeric.h"
#include "platform/PictureFile.h"
#include "platform/Prompter.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QVector3D kCameraDesignPosition(0, 0, 10);
// Both lights carry a strong ambient part already; a full white diffuse on
// top of it would wash the rock's texture out to white on its lit side.
const QVector4D kLightDiffuse(0.5f, 0.5f, 0.5f, 1);

QString ProgramPath(const QString &contentName)
{
    return QDir::cleanPath(ContentPaths::programFolder() + QLatin1Char('/')
                           + QString(contentName).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

// Models are read as any content file is: a regular file inside the program
// folder, of a bounded size, so that a pipe or a huge file in the model
// folder is refused at once rather than waited on.
SceneMesh ReadRockModelFile(const QString &programFolder, const QString &path)
{
    return ReadSceneMeshOf(ContentPaths::read(programFolder, path, ModelFileLimit), path);
}

void AddFootBlock(SceneNode &jaw)
{
    auto *foot = jaw.add<SceneBox>(2.4f, 2.0f, 0.6f);
    foot->position = QVector3D(-1.2f, -0.8f, 0);
    foot->libraryMaterial = 0;
}

} // namespace

PebbleScene::PebbleScene(TRockInfo &currentRock) : CurrentRock(currentRock)
{
    GLLightSource1 = GLScene.add<SceneLight>(SceneLight::Kind::Omni);
    GLLightSource1->position = QVector3D(-100, 0, 0);
    GLLightSource1->ambient = QVector4D(1, 1, 1, 1);
    GLLightSource1->diffuse = kLightDiffuse;

    DCTarget = GLScene.add<SceneNode>();
    SceneBase = DCTarget->add<SceneNode>();
    Rock = SceneBase->add<SceneFreeForm>();
    Rock->hasOwnMaterial = true;
    Rock->ownMaterial.ambient = Grey(0.4f);
    Rock->ownMaterial.diffuse = Grey(0.4f);
    Rock->ownMaterial.emission = Grey(0.3f);
    Rock->ownMaterial.textureEnabled = true;
    Rock->setDirection(QVector3D(0, 1, 0));
    Rock->setUp(QVector3D(0, 0, 1));
    RulerDC = SceneBase->add<SceneNode>();
    GLCamera = DCTarget->add<SceneCamera>();
    GLCamera->target = DCTarget;
    GLCamera->position = kCameraDesignPosition;

    GLLightSource = GLScene.add<SceneLight>(SceneLight::Kind::Parallel);
    GLLightSource->ambient = Grey(0.2f);
    GLLightSource->diffuse = kLightDiffuse;
    GLLightSource->towardsLight = QVector3D(0.5774f, 0.5774f, 0.5774f);

    SceneMaterial &metal = MatLib.add(QStringLiteral("ShinyMetal"));
    metal.ambient = Grey(0.1f);
    metal.diffuse = Grey(0.5f);
    metal.emission = Grey(0.2f);
    SceneMaterial &beam = MatLib.add(QStringLiteral("LibMaterial"));
    beam.ambient = Grey(0.3f);
    beam.diffuse = Grey(0.6f);
    SceneMaterial &rock = MatLib.add(QStringLiteral("Rock"));
    rock.ambient = Grey(0.3f);
    rock.diffuse = Grey(0.658824f);
    rock.emission = Grey(0.2f);
    rock.textureEnabled = true;
    rock.modulate = true;
    rock.minFilter = SceneMinFilter::LinearMipmapNearest;
}

void PebbleScene::ReadStartUpModelAhead()
{
    constexpr int32_t StartUpModel = 0;
    drawnAheadModel_ = DrawRockModel();
    ReadModelAhead(StartUpModel);
    if (*drawnAheadModel_ != StartUpModel)
        ReadModelAhead(*drawnAheadModel_);
}

// Each model on a thread of its own: the start-up waits for the slower of the
// two, not for both in turn.
void PebbleScene::ReadModelAhead(int32_t index)
{
    const QString folder = ContentPaths::programFolder();
    const QString path = ContentPaths::find(folder, RockModelFile(index));
    if (!path.isEmpty())
        readAhead_.push_back(
            {index, path, std::async(std::launch::async, [folder, path] { return ReadRockModelFile(folder, path); })});
}

void PebbleScene::StartUp(float km)
{
    BuildCaliper(RulerDC);
    LoadRockModel(0);
    NewRandomRock(km);
    SetUpCamera();
}

void PebbleScene::BuildCaliper(SceneNode *parent)
{
    auto *moving = parent->add<TCaliper>();
    moving->turn(180);
    moving->position.setX(10);
    moving->libraryMaterial = 0;
    AddFootBlock(*moving);

    auto *fixed = parent->add<TCaliper>();
    fixed->position.setX(-10);
    fixed->libraryMaterial = 0;
    AddFootBlock(*fixed);

    auto *beam = parent->add<TCaliperSlide>();
    beam->position = QVector3D(5, -0.8f, 0);
    beam->libraryMaterial = 1;
}

TCaliper *PebbleScene::MovingJaw() const
{
    return dynamic_cast<TCaliper *>(RulerDC->firstChild());
}

PebbleScene::ModelReadAhead PebbleScene::TakeReadAhead(int32_t index)
{
    const auto found = std::find_if(readAhead_.begin(), readAhead_.end(),
                                    [index](const ModelReadAhead &ahead) { return ahead.index == index; });
    if (found == readAhead_.end())
        return {};
    ModelReadAhead ahead = std::move(*found);
    readAhead_.erase(found);
    return ahead;
}

std::optional<SceneMesh> PebbleScene::ReadRockModel(int32_t index)
{
    const QString name = RockModelFile(index);
    const QString path = ContentPaths::findInProgram(name);
    if (path.isEmpty()) {
        // Without the models' folder every model is missing: it is said once.
        const bool folderMissing = ContentPaths::findInProgram(QStringLiteral("3ds")).isEmpty();
        if (!folderMissing || !modelFolderReported_)
            CurrentPrompter().plain(QStringLiteral("Unable to find file ") + ProgramPath(name));
        modelFolderReported_ = modelFolderReported_ || folderMissing;
        return std::nullopt;
    }
    try {
        // A model read ahead is taken once, and only for the same file. One
        // read from another file is let go after this one is read, so that
        // its thread ends meanwhile rather than holding this one up.
        ModelReadAhead ahead = TakeReadAhead(index);
        if (ahead.mesh.valid() && ahead.path == path)
            return ahead.mesh.get();
        return ReadRockModelFile(ContentPaths::programFolder(), path);
    } catch (const EFileFormat &e) {
        CurrentPrompter().plain(e.message());
        return std::nullopt;
    } catch (const std::exception &e) {
        CurrentPrompter().plain(QString::fromLocal8Bit(e.what()));
        return std::nullopt;
    }
}

void PebbleScene::InstallRockModel(int32_t index, SceneMesh mesh)
{
    Rock->mesh = std::move(mesh);
    // The caliper's axes: undoes any earlier turn.
    Rock->setUp(RulerDC->up());
    Rock->setDirection(RulerDC->direction());
    CurrentRock.Model = index;
}

void PebbleScene::LoadRockModel(int32_t index)
{
    if (std::optional<SceneMesh> mesh = ReadRockModel(index))
        InstallRockModel(index, std::move(*mesh));
}

void PebbleScene::SetRockTexture(int32_t index)
{
    // A texture missing or refused (a pipe, a huge file, a link out) leaves
    // the previous one on the rock.
    const QImage image = ContentPictureOrNull(ContentPaths::programFolder(), RockTextureFile(index));
    if (!image.isNull()) {
        MatLib.at(2).setTexture(image);
        Rock->libraryMaterial = 2;
    }
    CurrentRock.Texture = index;
}

void PebbleScene::NewRandomRock(float km)
{
    // The model is drawn before the others, so loading it between the draws
    // would not change them.
    const RockChoice choice = DrawRock(km);
    if (choice.model != CurrentRock.Model)
        LoadRockModel(choice.model);

    const RockShape shape = ShapeRock(choice, Rock->mesh.extents());
    const bool usable = !Rock->mesh.empty() && UsableRockLength(shape.length);
    if (usable) {
        CurrentRock.ScaleX = shape.info.ScaleX;
        CurrentRock.ScaleY = shape.info.ScaleY;
        CurrentRock.ScaleZ = shape.info.ScaleZ;
        CurrentRock.AxisA = shape.info.AxisA;
        CurrentRock.AxisB = shape.info.AxisB;
        CurrentRock.AxisC = shape.info.AxisC;
        Rock->scale = QVector3D(shape.info.ScaleX, shape.info.ScaleY, shape.info.ScaleZ);
    }
    checkedAxis_ = 0;
    SetRockTexture(choice.texture);
    TurnRock(0);
    ShowRock(usable ? shape.length : std::nanf(""));
}

RockChoice PebbleScene::DrawRock(float km)
{
    if (!drawnAheadModel_)
        return DrawRandomRock(km);
    const int32_t model = *drawnAheadModel_;
    drawnAheadModel_.reset();
    return DrawRockFor(model, km);
}

bool PebbleScene::ShowStoredRock(const TRockInfo &info)
{
    std::optional<SceneMesh> loaded;
    if (info.Model != CurrentRock.Model)
        loaded = ReadRockModel(info.Model);
    const SceneMesh &mesh = loaded ? *loaded : Rock->mesh;
    if (mesh.empty() || !UsableStoredRock(info, mesh.extents()))
        return false;

    if (loaded)
        InstallRockModel(info.Model, std::move(*loaded));
    CurrentRock.ScaleX = info.ScaleX;
    CurrentRock.ScaleY = info.ScaleY;
    CurrentRock.ScaleZ = info.ScaleZ;
    CurrentRock.AxisA = info.AxisA;
    CurrentRock.AxisB = info.AxisB;
    CurrentRock.AxisC = info.AxisC;
    const float length = RockLength(CurrentRock, Rock->mesh.extents());
    checkedAxis_ = 0;
    Rock->scale = QVector3D(info.ScaleX, info.ScaleY, info.ScaleZ);
    if (info.Texture != CurrentRock.Texture)
        SetRockTexture(info.Texture);
    TurnRock(0);
    ShowRock(length);
    return true;
}

// A rock that cannot be measured (no mesh, or no finite length) is hidden
// and the caliper closed; the camera stays where it is.
void PebbleScene::ShowRock(float length)
{
    Rock->visible = !Rock->mesh.empty() && UsableRockLength(length);
    if (!Rock->visible) {
        CloseCaliper();
        return;
    }
    GLCamera->setOffsetFromTarget(QVector3D(0, 0, 3 * length));
    GLCamera->depthOfView = RockDepthOfView(GLCamera->distanceToTarget(), length);
    PlaceCaliper();
}

void PebbleScene::CloseCaliper()
{
    if (TCaliper *jaw = MovingJaw())
        jaw->position.setX(-10);
    reading_ = 0;
}

void PebbleScene::TurnRock(int axis)
{
    const int32_t k = axis == 0 ? CurrentRock.AxisA : axis == 1 ? CurrentRock.AxisB : CurrentRock.AxisC;
    if (k < 0 || k > 2)
        return;
    Rock->resetRotations();
    if (k == 1)
        Rock->roll(90); // model y along the beam
    else if (k == 2)
        Rock->turn(90); // model z along the beam
}

void PebbleScene::PlaceCaliper()
{
    if (!RockShown()) {
        CloseCaliper();
        return;
    }
    const int32_t k = checkedAxis_ == 0 ? CurrentRock.AxisA : checkedAxis_ == 1 ? CurrentRock.AxisB : CurrentRock.AxisC;
    const CaliperPlace place = PlaceCaliperOn(Rock->mesh.minCorner(), Rock->mesh.maxCorner(),
                                              {Rock->scale.x(), Rock->scale.y(), Rock->scale.z()}, k);
    RulerDC->position.setX(place.x);
    RulerDC->position.setY(place.y);
    if (TCaliper *jaw = MovingJaw())
        jaw->position.setX(place.opening);
    reading_ = Single(Extended(place.opening) + 10);
}

void PebbleScene::ChooseAxis(int axis)
{
    if (axis == checkedAxis_)
        return;
    checkedAxis_ = axis;
    TurnRock(axis);
    PlaceCaliper();
}

void PebbleScene::SetUpCamera()
{
    GLCamera->position = StartUpCameraPosition(GLCamera->position);
}

void PebbleScene::ResetCamera()
{
    // A pan moves the rock and caliper, not the camera: undo it too, or a
    // later rock could stay out of sight until the program is restarted.
    SceneBase->position = QVector3D();
    GLCamera->setOffsetFromTarget(QVector3D(0, 0, GLCamera->distanceToTarget()));
}

void PebbleScene::Orbit(float pitchDegrees, float turnDegrees)
{
    GLCamera->moveAroundTarget(pitchDegrees, turnDegrees);
}

void PebbleScene::Pan(float dx, float dy)
{
    const float f = Single(Extended(GLCamera->distanceToTarget()) * 0.12L / GLCamera->focalLength);
    SceneBase->position += GLCamera->panOffset(Single(Extended(dx) * f), Single(Extended(dy) * f));
}

float PebbleScene::RockRadius() const
{
    if (!RockShown())
        return 0;
    const QVector3D s = Rock->scale;
    return Rock->mesh.radius * std::max({std::fabs(s.x()), std::fabs(s.y()), std::fabs(s.z())});
}

void PebbleScene::Wheel(int delta)
{
    Zoom(WheelZoomFactor(delta));
}

void PebbleScene::Zoom(float factor)
{
    GLCamera->adjustDistanceToTarget(factor);
    GLCamera->depthOfView = ZoomDepthOfView(GLCamera->distanceToTarget(), RockRadius());
}
