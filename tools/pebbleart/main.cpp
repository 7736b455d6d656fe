// tidemark-pebbleart FOLDER: writes Gravelon's rock models and stone textures
// into FOLDER (the program folder). Exit 2 on a wrong call, 1 when a file
// cannot be written.
#include "tools/pebbleart/lib/PebbleArt.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv); // lets the image writer find its JPEG plugin
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tidemark-pebbleart FOLDER\n");
        return 2;
    }
    try {
        WritePebbleArt(args[1]);
    } catch (const EPebbleArt &e) {
        std::fprintf(stderr, "tidemark-pebbleart: %s\n", e.what());
        return 1;
    }
    return 0;
}
