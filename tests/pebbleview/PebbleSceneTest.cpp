// The pebble scene on the generated rock models: the caliper closes on the
// rock along every axis, rocks come back from their records, and missing or
// broken content leaves a usable view.
#include "Gravelon/PebbleScene.h"
#include "bedloadmodel/RockDraw.h"
#include "platform/ContentPaths.h"
#include "platform/PictureFile.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "platform/WholeFile.h"
#include "tests/pebblerock/GeneratedPebbles.h"
#include "tools/pebbleart/lib/PebbleArt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sys/stat.h>

namespace {

struct Box {
    QVector3D min{1e30f, 1e30f, 1e30f}, max{-1e30f, -1e30f, -1e30f};
};

// The rock's vertices in the frame of the rock's parent, where the caliper is placed.
Box RockBoundsInBase(const SceneFreeForm &rock)
{
    const QMatrix4x4 m = rock.localMatrix();
    Box box;
    for (const QVector3D &p : rock.mesh.positions) {
        const QVector3D q = m.map(p);
        for (int i = 0; i < 3; ++i) {
            box.min[i] = std::min(box.min[i], q[i]);
            box.max[i] = std::max(box.max[i], q[i]);
        }
    }
    return box;
}

float AxisScale(const TRockInfo &r, int axis)
{
    return axis == 0 ? r.ScaleX : axis == 1 ? r.ScaleY : r.ScaleZ;
}

class PebbleContent : public GeneratedPebbles {
protected:
    void SetUp() override { ContentPaths::setProgramFolder(folder->path()); }
    void TearDown() override
    {
        ContentPaths::setProgramFolder(QString());
        Rng().setClock(nullptr);
    }
};

TEST_F(PebbleContent, CaliperClosesOnTheRockAlongEveryAxis)
{
    ScriptedPrompter prompter;
    TRockInfo current;
    PebbleScene scene(current);
    scene.BuildCaliper(scene.RulerDC);
    uint32_t clock = 1;
    for (int model = 0; model < kRockModelCount; ++model) {
        scene.LoadRockModel(model);
        ASSERT_EQ(current.Model, model);
        for (int set = 0; set < 50; ++set) {
            // A random size and shape on this model: draw, then keep the model.
            Rng().setClock([c = clock++] { return c * 2654435761u; });
            RockChoice choice = DrawRandomRock(float(set % 31) * 0.1f);
            choice.model = model;
            const RockShape shape = ShapeRock(choice, scene.Rock->mesh.extents());
            TRockInfo info = shape.info;
            info.Texture = current.Texture;
            ASSERT_TRUE(scene.ShowStoredRock(info));
            for (int button = 0; button < 3; ++button) {
                SCOPED_TRACE(testing::Message() << "model " << model << " set " << set << " button " << button);
                scene.ChooseAxis(button);
                const int axis = button == 0 ? current.AxisA : button == 1 ? current.AxisB : current.AxisC;
                const Box box = RockBoundsInBase(*scene.Rock);
                const QVector3D ruler = scene.RulerDC->position;
                const float J = scene.RulerDC->firstChild()->position.x();
                const float largest = std::max({current.ScaleX, current.ScaleY, current.ScaleZ});
                const float tolerance = 1e-4f * std::max(largest, 1.0f);
                EXPECT_NEAR(box.min.x(), ruler.x() - 10, tolerance);
                EXPECT_NEAR(box.max.x(), ruler.x() + J, tolerance);
                EXPECT_NEAR(box.min.y(), ruler.y(), tolerance);
                const float extentMm = 10 * scene.Rock->mesh.extents()[axis] * AxisScale(current, axis);
                EXPECT_NEAR(10 * (J + 10), extentMm, 1e-3f * std::max(extentMm, 1.0f));
                EXPECT_FLOAT_EQ(scene.Reading(), J + 10);
            }
        }
    }
    EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(PebbleContent, StoredRockComesBackTheSame)
{
    ScriptedPrompter prompter;
    TRockInfo current;
    PebbleScene scene(current);
    scene.StartUp(1.2f);
    scene.ChooseAxis(2);
    const TRockInfo noted = current;
    const QVector3D camera = scene.GLCamera->position;
    const float reading = scene.Reading();

    Rng().setClock([] { return 777u; });
    scene.NewRandomRock(0.3f);
    ASSERT_TRUE(scene.ShowStoredRock(noted));
    EXPECT_EQ(std::memcmp(&current, &noted, sizeof noted), 0);
    EXPECT_EQ(scene.CheckedAxis(), 0); // every shown rock is measured along a first
    EXPECT_NEAR(scene.GLCamera->distanceToTarget(), camera.length(), 1e-4f);
    scene.ChooseAxis(2);
    EXPECT_FLOAT_EQ(scene.Reading(), reading);
}

TEST_F(PebbleContent, StartUpCameraAndReset)
{
    Rng().setClock([] { return 12345u; });
    ScriptedPrompter prompter;
    TRockInfo current;
    PebbleScene scene(current);
    scene.StartUp(0);
    EXPECT_EQ(current.Model, 6);
    EXPECT_EQ(current.Texture, 3);
    const float L = RockLength(current, scene.Rock->mesh.extents());
    EXPECT_NEAR(L, 18.665f, 1e-3f); // the golden rock's 186.65 mm
    const QVector3D p = scene.GLCamera->position;
    EXPECT_NEAR(p.x(), 3 * L * -0.642788f, 1e-4f);
    EXPECT_NEAR(p.y(), 3 * L * 0.133022f, 1e-4f);
    EXPECT_NEAR(p.z(), 3 * L * 0.754407f, 1e-4f);
    EXPECT_FLOAT_EQ(scene.GLCamera->depthOfView, 3 * L * 4 + 3 * L);

    scene.Wheel(120);
    EXPECT_NEAR(scene.GLCamera->distanceToTarget(), 3 * L * 1.05f, 1e-3f);
    scene.Orbit(30, 50);
    scene.Pan(20, -10);
    ASSERT_NE(scene.SceneBase->position, QVector3D());
    scene.ResetCamera();
    EXPECT_NEAR(scene.GLCamera->position.x(), 0, 1e-5f);
    EXPECT_NEAR(scene.GLCamera->position.y(), 0, 1e-5f);
    EXPECT_NEAR(scene.GLCamera->position.z(), 3 * L * 1.05f, 1e-3f);

    // The same as a fresh view zoomed alike and reset: the pan is undone too.
    Rng().setClock([] { return 12345u; });
    TRockInfo freshRock;
    PebbleScene fresh(freshRock);
    fresh.StartUp(0);
    fresh.Wheel(120);
    fresh.ResetCamera();
    EXPECT_EQ(scene.SceneBase->position, fresh.SceneBase->position);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(scene.GLCamera->position[i], fresh.GLCamera->position[i]);
    EXPECT_TRUE(prompter.asked().empty());
}

// The window draws the first rock's model and reads it and model 0 ahead
// while it is built: the start-up that takes them shows exactly what a
// start-up reading them itself shows, whether the rock's model is 0 or not.
TEST_F(PebbleContent, StartUpWithTheModelReadAheadIsTheSame)
{
    const struct {
        uint32_t clock;
        int32_t model; // of the first rock
        float km;
    } cases[] = {{4242u, 1, 0.8f}, {1u, 0, 2.5f}, {30u, 16, 0.1f}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "clock " << c.clock);
        ScriptedPrompter prompter;
        TRockInfo plain, ahead;
        PebbleScene readingItself(plain);
        Rng().setClock([&c] { return c.clock; });
        readingItself.StartUp(c.km);
        ASSERT_EQ(plain.Model, c.model);
        PebbleScene readAhead(ahead);
        readAhead.ReadStartUpModelAhead();
        readAhead.StartUp(c.km);
        EXPECT_EQ(std::memcmp(&plain, &ahead, sizeof plain), 0);
        EXPECT_EQ(readAhead.Rock->mesh.positions, readingItself.Rock->mesh.positions);
        EXPECT_EQ(readAhead.Rock->mesh.indices, readingItself.Rock->mesh.indices);
        EXPECT_EQ(readAhead.Reading(), readingItself.Reading());

        // Only the start-up's rock was drawn ahead: the next New draws afresh.
        Rng().setClock([] { return 777u; });
        readingItself.NewRandomRock(c.km);
        readAhead.NewRandomRock(c.km);
        EXPECT_EQ(std::memcmp(&plain, &ahead, sizeof plain), 0);
        EXPECT_TRUE(prompter.asked().empty());
    }
}

TEST_F(PebbleContent, OutOfTableIndicesUseThePlatyRock)
{
    ScriptedPrompter prompter;
    TRockInfo current;
    PebbleScene scene(current);
    scene.BuildCaliper(scene.RulerDC);
    scene.LoadRockModel(99);
    EXPECT_EQ(current.Model, 99);
    EXPECT_EQ(scene.Rock->mesh.extents(), LoadSceneMesh(folder->filePath("3ds/pm_rock_01.3ds")).extents());
    scene.SetRockTexture(-1);
    EXPECT_EQ(current.Texture, -1);
    EXPECT_EQ(scene.MatLib.at(2).texture(), QImage(folder->filePath("Textures/pm_rock.jpg")));
    EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(PebbleContent, RecordsThatCannotBeRocksAreRefused)
{
    ScriptedPrompter prompter;
    TRockInfo current;
    PebbleScene scene(current);
    scene.StartUp(0.5f);
    const TRockInfo before = current;
    const QVector3D camera = scene.GLCamera->position;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    TRockInfo nanScale = before, negative = before, sameAxes = before, huge = before;
    nanScale.ScaleY = nan;
    negative.ScaleX = -0.5f;
    sameAxes.AxisA = 0, sameAxes.AxisB = 0, sameAxes.AxisC = 2;
    huge.ScaleX = huge.ScaleY = huge.ScaleZ = 1e6f;
    for (const TRockInfo &bad : {nanScale, negative, sameAxes, huge}) {
        EXPECT_FALSE(scene.ShowStoredRock(bad));
        EXPECT_EQ(std::memcmp(&current, &before, sizeof before), 0);
        EXPECT_EQ(scene.GLCamera->position, camera);
    }
}

class MissingContent : public ::testing::Test {
protected:
    void SetUp() override { ContentPaths::setProgramFolder(dir.path()); }
    void TearDown() override { ContentPaths::setProgramFolder(QString()); }
    QTemporaryDir dir;
};

TEST_F(MissingContent, NoModelsStillStartsWithAClosedCaliper)
{
    ScriptedPrompter prompter;
    TRockInfo current;
    PebbleScene scene(current);
    Rng().setClock([] { return 4u; });
    scene.StartUp(0.7f);
    Rng().setClock(nullptr);
    // One message for the missing folder, however many models start-up wanted.
    ASSERT_EQ(prompter.asked().size(), 1u);
    const QString expected = "Unable to find file " + QDir::cleanPath(dir.path()) + "/3ds/fm_rock_01.3ds";
    EXPECT_EQ(prompter.asked().front().text, expected);
    EXPECT_EQ(prompter.asked().front().type, MsgType::Plain);
    scene.NewRandomRock(0.9f);
    scene.LoadRockModel(5);
    EXPECT_EQ(prompter.asked().size(), 1u);
    EXPECT_FALSE(scene.RockShown());
    EXPECT_EQ(scene.Reading(), 0);
    EXPECT_EQ(scene.GLCamera->distanceToTarget(), 10);
    EXPECT_EQ(scene.GLCamera->depthOfView, 200);
    for (float v : {current.ScaleX, current.ScaleY, current.ScaleZ, scene.Rock->scale.x(), scene.Rock->scale.y(),
                    scene.Rock->scale.z(), scene.RulerDC->position.x(), scene.RulerDC->position.y()})
        EXPECT_TRUE(std::isfinite(v));
    for (float bad : {scene.GLCamera->position.x(), scene.GLCamera->position.y(), scene.GLCamera->position.z()})
        EXPECT_TRUE(std::isfinite(bad));
    // The camera still moves without a rock.
    scene.Wheel(-240);
    scene.Orbit(10, 10);
    scene.Pan(5, 5);
    scene.ChooseAxis(1);
    EXPECT_EQ(scene.Reading(), 0);
    EXPECT_TRUE(std::isfinite(scene.GLCamera->depthOfView));
    EXPECT_TRUE(std::isfinite(scene.SceneBase->position.length()));
}

// Models read ahead from a folder that is no longer the program's are not
// used: neither model 0 nor the first rock's (model 1 on this clock).
TEST_F(MissingContent, AModelReadAheadFromAnotherFolderIsLeftUnused)
{
    QTemporaryDir other;
    WritePebbleArt(other.path());
    ContentPaths::setProgramFolder(other.path());
    ScriptedPrompter prompter;
    TRockInfo current;
    PebbleScene scene(current);
    Rng().setClock([] { return 4242u; });
    scene.ReadStartUpModelAhead();
    ContentPaths::setProgramFolder(dir.path());
    scene.StartUp(0.7f);
    Rng().setClock(nullptr);
    const QString missing = "Unable to find file " + QDir::cleanPath(dir.path());
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0].text, missing + "/3ds/fm_rock_01.3ds");
    EXPECT_FALSE(scene.RockShown());
}

TEST_F(MissingContent, MissingFilesAsATable)
{
    // Only the models and texture 1 are there; the other textures are missing
    // or cannot be decoded.
    WritePebbleArt(dir.path());
    QFile::remove(dir.filePath("Textures/RT_03.jpg"));
    QFile broken(dir.filePath("Textures/RT_04.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();

    ScriptedPrompter prompter;
    TRockInfo current;
    PebbleScene scene(current);
    scene.StartUp(0.4f);
    ASSERT_TRUE(prompter.asked().empty());
    scene.SetRockTexture(1);
    const QImage rt02 = scene.MatLib.at(2).texture();
    ASSERT_FALSE(rt02.isNull());
    for (int texture : {2, 3}) { // missing, undecodable: silent, recorded, old picture kept
        scene.SetRockTexture(texture);
        EXPECT_EQ(current.Texture, texture);
        EXPECT_EQ(scene.MatLib.at(2).texture(), rt02);
    }
    EXPECT_TRUE(prompter.asked().empty());

    QFile::remove(dir.filePath("3ds/sm_rock_05.3ds"));
    const int modelBefore = current.Model;
    const std::array<float, 3> extentsBefore = scene.Rock->mesh.extents();
    scene.LoadRockModel(11);
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0].text, "Unable to find file " + QDir::cleanPath(dir.path()) + "/3ds/sm_rock_05.3ds");
    EXPECT_EQ(current.Model, modelBefore);
    EXPECT_EQ(scene.Rock->mesh.extents(), extentsBefore);

    QFile junk(dir.filePath("3ds/sm_rock_06.3ds"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
    junk.write("junk");
    junk.close();
    scene.LoadRockModel(12);
    ASSERT_EQ(prompter.asked().size(), 2u);
    EXPECT_EQ(prompter.asked()[1].type, MsgType::Plain);
    const QString named = QDir::cleanPath(dir.path()) + "/3ds/sm_rock_06.3ds\r";
    EXPECT_TRUE(prompter.asked()[1].text.startsWith(named)) << prompter.asked()[1].text.toStdString();
    EXPECT_GT(prompter.asked()[1].text.size(), named.size());
    EXPECT_EQ(current.Model, modelBefore);
}

// A pipe in place of a model or a texture is refused at once (reading it
// would wait for a writer for ever), and so is a file over the limit: the
// start-up goes on, a refused model is reported as a damaged one is and a
// refused texture is passed over as a missing one is.
TEST_F(MissingContent, ModelsAndTexturesThatArePipesOrTooBigAreRefused)
{
    WritePebbleArt(dir.path());
    const auto pipe = [this](const char *name) {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    };
    const auto tooBig = [this](const char *name, qint64 limit) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(limit + 1)); // sparse: no disk
    };
    pipe("3ds/fm_rock_01.3ds"); // model 0, read ahead and shown at start
    tooBig("3ds/sm_rock_05.3ds", ModelFileLimit);
    for (const char *texture : {"Textures/RT_01.jpg", "Textures/RT_02.jpg", "Textures/RT_03.jpg", "Textures/RT_04.jpg",
                                "Textures/RT_05.jpg", "Textures/RT_06.jpg"})
        pipe(texture);
    tooBig("Textures/RT_07.jpg", PictureFileLimit);

    ScriptedPrompter prompter;
    TRockInfo current;
    PebbleScene scene(current);
    Rng().setClock([] { return 4242u; });
    scene.ReadStartUpModelAhead();
    scene.StartUp(0.7f);
    Rng().setClock(nullptr);
    const QString model0 = QDir::cleanPath(dir.path()) + "/3ds/fm_rock_01.3ds";
    ASSERT_FALSE(prompter.asked().empty());
    EXPECT_EQ(prompter.asked()[0].type, MsgType::Plain);
    EXPECT_EQ(prompter.asked()[0].text, model0 + '\r' + NotRegularFileLine());

    scene.SetRockTexture(8);
    const QImage rt09 = scene.MatLib.at(2).texture();
    ASSERT_FALSE(rt09.isNull());
    const size_t messages = prompter.asked().size();
    for (int texture : {0, 5, 6}) { // pipes and a huge file: silent, recorded, old picture kept
        scene.SetRockTexture(texture);
        EXPECT_EQ(current.Texture, texture);
        EXPECT_EQ(scene.MatLib.at(2).texture(), rt09);
    }
    EXPECT_EQ(prompter.asked().size(), messages);

    scene.LoadRockModel(1);
    ASSERT_EQ(current.Model, 1);
    scene.LoadRockModel(11);
    ASSERT_EQ(prompter.asked().size(), messages + 1);
    EXPECT_EQ(prompter.asked().back().text, QDir::cleanPath(dir.path()) + "/3ds/sm_rock_05.3ds\r" + FileTooLargeLine());
    EXPECT_EQ(current.Model, 1);
}

} // namespace
