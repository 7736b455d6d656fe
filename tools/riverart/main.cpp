// tidemark-riverart SET FOLDER: draws one program's river pictures (the two
// map strips and the 22 photographs where the program simulates a river, and
// the splash picture) into FOLDER. SET is "eddyworks", "gaugeline", "gravelon"
// or "siftwell". The same build gives the same bytes on every run: the pictures
// draw from fixed seeds and are written with fixed settings.
#include "tools/riverart/SceneSet.h"
#include "tools/riverart/ToolSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

namespace {

// The program's pictures, or an empty set for an unknown name.
SceneSet scenesOf(const QString &set)
{
    if (set == QLatin1String("eddyworks"))
        return EddyworksScenes();
    if (set == QLatin1String("gaugeline"))
        return GaugelineScenes();
    if (set == QLatin1String("gravelon"))
        return GravelonScenes();
    if (set == QLatin1String("siftwell"))
        return SiftwellScenes();
    return {};
}

bool writePicture(const QDir &folder, const NamedPicture &picture)
{
    QImageWriter writer(folder.filePath(picture.fileName));
    if (picture.fileName.endsWith(QLatin1String(".jpg")))
        writer.setQuality(88);
    if (writer.write(picture.image))
        return true;
    std::fprintf(stderr, "tidemark-riverart: cannot write %s: %s\n", qPrintable(writer.fileName()),
                 qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatformUnlessSet();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const SceneSet set = args.size() == 3 ? scenesOf(args[1]) : SceneSet();
    if (set.empty()) {
        std::fprintf(stderr, "usage: tidemark-riverart eddyworks|gaugeline|gravelon|siftwell FOLDER\n");
        return 2;
    }
    if (!MakeOutputFolder("tidemark-riverart", args[2]))
        return 1;
    const QDir folder(args[2]);
    for (const NamedPicture &picture : set)
        if (!writePicture(folder, picture))
            return 1;
    return 0;
}
