// The generated files as the programs will read them: the 3DS models through
// assimp with the 3-D view's import flags, the textures through Qt's JPEG
// reader.
#include "platform/BinStream.h"
#include "tools/pebbleart/lib/PebbleArt.h"
#include "tools/pebbleart/lib/PebbleModels.h"
#include "tools/pebbleart/lib/StoneTextures.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares equal only to
// another missing or empty file.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the pebbleart tool and returns -1 if it does not finish within 60 s or does not exit
// normally; otherwise it returns the tool's exit code. The tests expect 0 for a writable folder, 2
// for no arguments and 1 for a path that is a file.
int RunTool(const QStringList &args)
{
    QProcess tool;
    tool.start(QStringLiteral(TIDEMARK_PEBBLEART), args);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    return tool.exitCode();
}

// The chunk tree of a 3DS file as (depth, id) in file order. Only the chunks
// that hold sub-chunks are entered; each chunk's length must fit its parent.
struct Chunk {
    int depth;
    uint16_t id;
};

uint16_t ReadUInt16(BinReader &in)
{
    // Little-endian: the low byte comes first, so the bytes 00 41 read as 0x4100.
    const uint16_t low = in.readByte();
    return static_cast<uint16_t>(low | in.readByte() << 8);
}

// Each chunk begins with a 2-byte id and a 4-byte length that counts its own 6-byte header. The id
// was already read, so the chunk's end is the position minus 2 plus that length; a chunk of length
// 6 has an empty body. The body is read into a separate BinReader, so a nested walk cannot run
// past its parent.
void WalkChunks(BinReader &in, qint64 end, int depth, std::vector<Chunk> &out)
{
    while (in.position() < end) {
        const uint16_t id = ReadUInt16(in);
        const qint64 chunkEnd = in.position() - 2 + in.readUInt32();
        // A fatal gtest assertion here returns from this call of WalkChunks only.
        ASSERT_LE(chunkEnd, end);
        out.push_back({depth, id});
        BinReader body(in.readBlock(chunkEnd - in.position()));
        switch (id) {
        case 0x4D4D:
        case 0x3D3D:
        case 0x4100: break;
        case 0x4000: // a zero-terminated object name first
            while (body.readByte() != 0) {}
            break;
        case 0x4120: // faces first: a count, then four 16-bit words each
            // Each face is four 16-bit words, 8 bytes, so 600 faces skip 4800 bytes before the
            // sub-chunks that follow.
            body.readBlock(8 * qint64(ReadUInt16(body)));
            break;
        // Other chunks are recorded but not entered; their bodies have already been consumed.
        default: continue;
        }
        // position plus remaining is the end of the body, so the walk covers the rest of it after
        // any skipped prefix.
        WalkChunks(body, body.position() + body.remaining(), depth + 1, out);
    }
}

// What the 3-D view takes from a model: the vertices of all meshes together.
struct LoadedModel {
    std::vector<aiVector3D> positions;
    std::vector<aiVector3D> normals;
    // Counts vertices that have no first UV channel or whose u value is not finite.
    int verticesWithoutUv = 0;
    unsigned triangles = 0;
};

// On a load failure, error receives the importer's message and the model comes back empty; the
// caller then asserts and prints that message. The vertices of all meshes are appended in mesh
// order.
LoadedModel LoadWithAssimp(const QString &path, std::string &error)
{
    Assimp::Importer importer;
    const aiScene *scene = importer.ReadFile(QFile::encodeName(path).toStdString(),
                                             aiProcess_Triangulate | aiProcess_JoinIdenticalVertices
                                                 | aiProcess_GenSmoothNormals);
    LoadedModel model;
    if (!scene) {
        error = importer.GetErrorString();
        return model;
    }
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh *mesh = scene->mMeshes[m];
        for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
            model.positions.push_back(mesh->mVertices[i]);
            // A mesh without normals contributes zero vectors, whose dot product with a position
            // is 0. The inward count treats those as inward, so a model without normals fails that
            // check.
            model.normals.push_back(mesh->HasNormals() ? mesh->mNormals[i] : aiVector3D());
            if (!mesh->HasTextureCoords(0) || !std::isfinite(mesh->mTextureCoords[0][i].x))
                ++model.verticesWithoutUv;
        }
        model.triangles += mesh->mNumFaces;
    }
    return model;
}

double Luma(QRgb c)
{
    // The weights add up to 1, so white (255, 255, 255) gives 255 and black gives 0.
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

// Mean brightness step between neighbouring columns x and x + 1 (wrapping).
double ColumnStep(const QImage &image, int x)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        sum += std::fabs(Luma(image.pixel(x, y)) - Luma(image.pixel((x + 1) % image.width(), y)));
    return sum / image.height();
}

class PebbleFiles : public ::testing::Test {
protected:
    // Runs once for all PebbleFiles tests. The tool writes into one temporary folder and the
    // library's WritePebbleArt into another. The tool's exit code is kept for the byte comparison
    // test; the other tests read the tool's files without checking it.
    static void SetUpTestSuite()
    {
        fromTool_ = std::make_unique<QTemporaryDir>();
        fromLibrary_ = std::make_unique<QTemporaryDir>();
        toolExit_ = RunTool({fromTool_->path()});
        WritePebbleArt(fromLibrary_->path());
    }
    static void TearDownTestSuite()
    {
        fromTool_.reset();
        fromLibrary_.reset();
    }
    static QString ModelPath(const PebbleModel &model)
    {
        return fromTool_->filePath(QStringLiteral("3ds/%1.3ds").arg(QLatin1String(model.name)));
    }
    static QString TexturePath(const StoneStyle &style)
    {
        return fromTool_->filePath(QStringLiteral("Textures/%1.jpg").arg(QLatin1String(style.name)));
    }

    static std::unique_ptr<QTemporaryDir> fromTool_;
    static std::unique_ptr<QTemporaryDir> fromLibrary_;
    static int toolExit_;
};

std::unique_ptr<QTemporaryDir> PebbleFiles::fromTool_;
std::unique_ptr<QTemporaryDir> PebbleFiles::fromLibrary_;
// Stays -1, the same value RunTool gives for a failed run, until the suite setup stores the tool's
// exit code.
int PebbleFiles::toolExit_ = -1;

} // namespace

// The tool's output and the library's output must match in sorted file names and in every byte,
// with 17 models and 10 textures.
TEST_F(PebbleFiles, TwoRunsWriteTheSameFilesByteForByte)
{
    ASSERT_EQ(toolExit_, 0);
    for (const QString &folder : {QStringLiteral("3ds"), QStringLiteral("Textures")}) {
        const QStringList names = QDir(fromTool_->filePath(folder)).entryList(QDir::Files, QDir::Name);
        EXPECT_EQ(names, QDir(fromLibrary_->filePath(folder)).entryList(QDir::Files, QDir::Name));
        for (const QString &name : names) {
            const QString file = folder + QLatin1Char('/') + name;
            EXPECT_EQ(ReadAll(fromTool_->filePath(file)), ReadAll(fromLibrary_->filePath(file))) << file.toStdString();
        }
    }
    EXPECT_EQ(QDir(fromTool_->filePath(QStringLiteral("3ds"))).entryList(QDir::Files).size(), 17);
    EXPECT_EQ(QDir(fromTool_->filePath(QStringLiteral("Textures"))).entryList(QDir::Files).size(), 10);
}

TEST_F(PebbleFiles, ModelsHoldOnlyTheMeshChunks)
{
    // A single path through the tree: each entry is (depth, id) in file order, and three chunks
    // sit side by side at depth 4.
    const std::vector<std::pair<int, uint16_t>> expected = {{0, 0x4D4D}, {1, 0x3D3D}, {2, 0x4000}, {3, 0x4100},
                                                            {4, 0x4110}, {4, 0x4140}, {4, 0x4120}, {5, 0x4150}};
    for (const PebbleModel &model : PebbleModels()) {
        SCOPED_TRACE(model.name);
        const QByteArray bytes = ReadAll(ModelPath(model));
        BinReader in(bytes);
        std::vector<Chunk> chunks;
        ASSERT_NO_THROW(WalkChunks(in, bytes.size(), 0, chunks));
        ASSERT_EQ(chunks.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(chunks[i].depth, expected[i].first) << i;
            EXPECT_EQ(chunks[i].id, expected[i].second) << i;
        }
    }
}

// The 3-D view places the caliper from the file's extents and turns the rock
// by model axes, so the file must give back the generator's mesh on the
// generator's own axes.
TEST_F(PebbleFiles, AssimpReadsEveryModelOnItsOwnAxes)
{
    for (const PebbleModel &model : PebbleModels()) {
        SCOPED_TRACE(model.name);
        const PebbleMesh mesh = BuildPebbleMesh(model.shape);
        std::string error;
        const LoadedModel loaded = LoadWithAssimp(ModelPath(model), error);
        ASSERT_FALSE(loaded.positions.empty()) << error;

        EXPECT_EQ(loaded.triangles, mesh.faces.size());
        EXPECT_GE(loaded.triangles, 500u);
        EXPECT_LE(loaded.triangles, 3000u);
        EXPECT_EQ(loaded.verticesWithoutUv, 0);

        const PebbleBounds expected = mesh.bounds();
        aiVector3D low = loaded.positions[0], high = loaded.positions[0];
        for (const aiVector3D &p : loaded.positions) {
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], p[axis]);
                high[axis] = std::max(high[axis], p[axis]);
            }
        }
        for (int axis = 0; axis < 3; ++axis) {
            // The tolerance is relative to the axis extent; an extent of 2.0 allows 2e-5.
            const float tolerance = 1e-5f * expected.extent(axis);
            EXPECT_NEAR(low[axis], expected.min[axis], tolerance) << "axis " << axis;
            EXPECT_NEAR(high[axis], expected.max[axis], tolerance) << "axis " << axis;
        }

        // Lit from outside: the smoothed normals point away from the inside.
        int inward = 0;
        for (size_t i = 0; i < loaded.positions.size(); ++i)
            if (loaded.normals[i] * loaded.positions[i] <= 0)
                ++inward;
        EXPECT_EQ(inward, 0);
    }
}

// Each texture is read back through Qt's JPEG reader: 256 by 256, mean luma between 120 and 215,
// and a luma standard deviation above 4.
TEST_F(PebbleFiles, TexturesAreTileableStoneOfMidToLightTone)
{
    for (const StoneStyle &style : StoneStyles()) {
        SCOPED_TRACE(style.name);
        const QImage decoded(TexturePath(style), "JPG");
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(decoded.size(), QSize(256, 256));

        double sum = 0, squares = 0;
        for (int y = 0; y < decoded.height(); ++y) {
            for (int x = 0; x < decoded.width(); ++x) {
                const double l = Luma(decoded.pixel(x, y));
                sum += l;
                squares += l * l;
            }
        }
        const double n = double(decoded.width()) * decoded.height();
        const double mean = sum / n;
        EXPECT_GT(mean, 120.0);
        EXPECT_LT(mean, 215.0);
        // The standard deviation comes from E[l²] - mean².
        EXPECT_GT(std::sqrt(squares / n - mean * mean), 4.0) << "a stone surface, not a flat colour";

        // The step across the wrap (right edge to left edge) is no larger
        // than the steps between neighbouring columns inside the tile; the
        // same holds for rows, seen on the transposed image.
        const QImage original = StoneTexture(style);
        // QTransform(0, 1, 1, 0, 0, 0) swaps x and y, so the column steps of the transposed image
        // are the row steps of the original.
        for (const QImage &image : {original, original.transformed(QTransform(0, 1, 1, 0, 0, 0))}) {
            double inside = 0;
            for (int x = 0; x < image.width() - 1; ++x)
                inside += ColumnStep(image, x);
            inside /= image.width() - 1;
            EXPECT_LT(ColumnStep(image, image.width() - 1), 1.5 * inside);
        }
    }
}

TEST(PebbleArtTool, RefusesAWrongCallAndAnUnwritableFolder)
{
    EXPECT_EQ(RunTool({}), 2);
    QTemporaryDir dir;
    // A plain file is created and then handed to the tool as its output folder, which the tool
    // must refuse with exit code 1.
    const QString blocker = dir.filePath(QStringLiteral("file"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(RunTool({blocker}), 1);
}
