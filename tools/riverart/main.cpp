// tidemark-riverart SET FOLDER: draws one program's river pictures (the two
// map strips and the 22 photographs) into FOLDER. SET is "eddyworks" or
// "gravelon". The same build gives the same bytes on every run: the pictures
// draw from fixed seeds and are written with fixed settings.
#include "SceneSet.h"
#include "ToolSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

namespace {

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
    if (args.size() != 3 || (args[1] != QLatin1String("eddyworks") && args[1] != QLatin1String("gravelon"))) {
        std::fprintf(stderr, "usage: tidemark-riverart eddyworks|gravelon FOLDER\n");
        return 2;
    }
    if (!MakeOutputFolder("tidemark-riverart", args[2]))
        return 1;
    const QDir folder(args[2]);
    const SceneSet set = args[1] == QLatin1String("eddyworks") ? EddyworksScenes() : GravelonScenes();
    for (const NamedPicture &picture : set)
        if (!writePicture(folder, picture))
            return 1;
    return 0;
}
