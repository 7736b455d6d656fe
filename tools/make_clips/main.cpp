// tidemark-make-clips FOLDER CLIP...: draws each named clip ("Float.ogv") and
// writes it into FOLDER. The frames go as raw BGRx pictures into a
// gst-launch-1.0 pipeline that encodes them as Theora in an Ogg file.
#include "tools/make_clips/ClipScenes.h"
#include "tools/riverart/ToolSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>

#include <cstdio>

namespace {

// Matches the exact file name, case included. Returns nullptr when no scene has that name.
const ClipScene *findScene(const QString &name)
{
    for (const ClipScene &scene : AllClipScenes())
        if (scene.fileName == name)
            return &scene;
    return nullptr;
}

QStringList pipeline(const ClipScene &scene, const QString &output)
{
    // fd=0 makes the pipeline read the raw frames from its standard input. A framerate of 25/2 is
    // 12.5 fps, so 50 frames play for 4 s, which is ClipSeconds.
    return {QStringLiteral("-q"),
            QStringLiteral("fdsrc"),
            QStringLiteral("fd=0"),
            QStringLiteral("!"),
            QStringLiteral("rawvideoparse"),
            QStringLiteral("format=bgrx"),
            QStringLiteral("width=%1").arg(scene.size.width()),
            QStringLiteral("height=%1").arg(scene.size.height()),
            QStringLiteral("framerate=%1/2").arg(ClipFramesPerSecondTimesTwo),
            QStringLiteral("!"),
            QStringLiteral("videoconvert"),
            QStringLiteral("!"),
            QStringLiteral("theoraenc"),
            QStringLiteral("!"),
            QStringLiteral("oggmux"),
            QStringLiteral("!"),
            QStringLiteral("filesink"),
            QStringLiteral("location=") + output};
}

bool writeClip(const ClipScene &scene, const QString &output)
{
    QProcess encoder;
    encoder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    encoder.start(QStringLiteral("gst-launch-1.0"), pipeline(scene, output));
    if (!encoder.waitForStarted()) {
        std::fprintf(stderr, "tidemark-make-clips: cannot start gst-launch-1.0: %s\n",
                     qPrintable(encoder.errorString()));
        return false;
    }
    // Format_RGB32 stores each pixel as B, G, R, X bytes on a little-endian machine, which matches
    // the bgrx format given to rawvideoparse.
    QImage frame(scene.size, QImage::Format_RGB32);
    for (int i = 0; i < ClipFrameCount; ++i) {
        // Every scene fills the whole frame before drawing, so reusing one image leaves nothing
        // over from the previous frame.
        scene.draw(frame, double(i) / ClipFrameCount);
        encoder.write(reinterpret_cast<const char *>(frame.constBits()), frame.sizeInBytes());
        // Blocks until the pipe has taken the frame, and gives up only if the write fails with
        // bytes still pending.
        if (!encoder.waitForBytesWritten(-1) && encoder.bytesToWrite() > 0)
            break;
    }
    // Closing the write channel gives the encoder end-of-file, which ends the stream. Without it,
    // waitForFinished would wait for ever.
    encoder.closeWriteChannel();
    encoder.waitForFinished(-1);
    // A crash or a non-zero exit code both count as failure.
    if (encoder.exitStatus() != QProcess::NormalExit || encoder.exitCode() != 0) {
        std::fprintf(stderr, "tidemark-make-clips: encoding %s failed\n", qPrintable(output));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatformUnlessSet();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Needs the program name, a folder and at least one clip name.
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: tidemark-make-clips FOLDER CLIP...\n");
        return 2;
    }
    if (!MakeOutputFolder("tidemark-make-clips", args[1]))
        return 1;
    const QDir folder(args[1]);
    // Clips are written in the order given. An unknown name or a failed encode stops the run, and
    // files already written stay in place.
    for (const QString &name : args.mid(2)) {
        const ClipScene *scene = findScene(name);
        if (!scene) {
            std::fprintf(stderr, "tidemark-make-clips: no clip called %s\n", qPrintable(name));
            return 2;
        }
        if (!writeClip(*scene, folder.filePath(name)))
            return 1;
    }
    return 0;
}
