/*
 * Inspects the rock models and random rock draws behind the pebble view. One command loads every
 * rock model from a content folder and prints its vertex and triangle counts, bounds and radius.
 * The other fixes the random clock to a given state, draws a rock for a distance, shapes it to its
 * model's extents, and prints for each axis button where the caliper is placed and what it reads.
 */
#include "bedloadmodel/CaliperPlacement.h"
#include "bedloadmodel/RockDraw.h"
#include "platform/ContentPaths.h"
#include "platform/RandomSource.h"
#include "platform/scene3d/SceneMesh.h"
#include "tools/inspect/Inspect.h"

#include <QDir>

namespace {

// A missing model file and a loader failure both surface as InputError, the latter carrying the
// loader's own message.
SceneMesh LoadModel(const QString &folder, int index)
{
    const QString path = ContentPaths::find(folder, RockModelFile(index));
    if (path.isEmpty())
        throw InputError(
            QStringLiteral("Unable to find file %1 in %2").arg(RockModelFile(index), folder).toStdString());
    try {
        return LoadSceneMesh(path);
    } catch (const ESceneLoad &e) {
        throw InputError(e.what());
    }
}

// The rock models as the pebble view reads them.
void printPebbleModels(const QStringList &args)
{
    if (args.size() != 1)
        throw UsageError();
    PrintRow(
        {"model", "file", "vertices", "triangles", "min_x", "min_y", "min_z", "max_x", "max_y", "max_z", "radius"});
    // Each model is loaded in turn; the first one that fails aborts the table after the rows
    // already printed.
    for (int i = 0; i < kRockModelCount; ++i) {
        const SceneMesh mesh = LoadModel(args[0], i);
        QStringList row{QString::number(i), RockModelFile(i), QString::number(mesh.positions.size()),
                        QString::number(mesh.triangleCount())};
        for (float v : mesh.minCorner())
            row << Real(v);
        for (float v : mesh.maxCorner())
            row << Real(v);
        row << Real(mesh.radius);
        PrintRow(row);
    }
}

// The rock that New draws with the random source's clock giving STATE, and
// where the caliper goes for each axis button.
void printRock(const QStringList &args)
{
    if (args.size() < 2 || args.size() > 3)
        throw UsageError();
    bool ok = false;
    const uint32_t state = args[0].toUInt(&ok);
    if (!ok)
        throw UsageError();
    const float km = float(ArgReal(args, 1));
    // FOLDER defaults to the current directory.
    const QString folder = args.size() == 3 ? args[2] : QDir::currentPath();

    // The clock is fixed to STATE only while DrawRandomRock runs, then released so that later uses
    // of Rng are not pinned to it.
    Rng().setClock([state] { return state; });
    const RockChoice choice = DrawRandomRock(km);
    Rng().setClock(nullptr);
    const SceneMesh mesh = LoadModel(folder, choice.model);
    const RockShape shape = ShapeRock(choice, mesh.extents());
    const TRockInfo &rock = shape.info;

    PrintRow({"button", "model", "texture", "size", "fx", "fy", "fz", "AxisA", "AxisB", "AxisC", "ScaleX", "ScaleY",
              "ScaleZ", "L", "x", "y", "J", "reading_mm"});
    // Buttons a, b and c measure AxisA, AxisB and AxisC in that order.
    const int32_t axes[3] = {rock.AxisA, rock.AxisB, rock.AxisC};
    for (int button = 0; button < 3; ++button) {
        const CaliperPlace place = PlaceCaliperOn(mesh.minCorner(), mesh.maxCorner(),
                                                  {rock.ScaleX, rock.ScaleY, rock.ScaleZ}, axes[button]);
        // reading_mm is 10 × (opening + 10); for example, an opening of 2.5 reads 125.
        PrintRow({QString(QChar('a' + button)), QString::number(choice.model), QString::number(choice.texture),
                  Real(choice.size), Real(choice.factors[0]), Real(choice.factors[1]), Real(choice.factors[2]),
                  QString::number(rock.AxisA), QString::number(rock.AxisB), QString::number(rock.AxisC),
                  Real(rock.ScaleX), Real(rock.ScaleY), Real(rock.ScaleZ), Real(shape.length), Real(place.x),
                  Real(place.y), Real(place.opening), Real(float(10 * (double(place.opening) + 10)))});
    }
}

const InspectRegistration models("pebble-models", "pebble-models FOLDER", printPebbleModels);
const InspectRegistration rock("rock", "rock STATE KM [FOLDER]", printRock);

} // namespace
