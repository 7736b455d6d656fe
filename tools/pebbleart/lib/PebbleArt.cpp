/*
 * Writes every model and every texture, in that order, into two subfolders of the program folder.
 * Each file is built fully in memory before it is saved. Any failure throws EPebbleArt and stops
 * the run at that file, so later files are not written.
 */
#include "tools/pebbleart/lib/PebbleArt.h"

#include "tools/pebbleart/lib/Pebble3ds.h"
#include "tools/pebbleart/lib/PebbleModels.h"
#include "tools/pebbleart/lib/StoneTextures.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>

namespace {

// Fine enough that the grains survive, small enough to stay a few tens of KB.
constexpr int kJpegQuality = 90;

void SaveFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EPebbleArt(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

// The image is encoded into a memory buffer. The path is used only in the error message.
QByteArray Jpeg(const QImage &image, const QString &path)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(kJpegQuality);
    if (!writer.write(image))
        throw EPebbleArt(QStringLiteral("cannot encode %1: %2").arg(path, writer.errorString()).toStdString());
    return buffer.data();
}

QString MakeFolder(const QString &programFolder, const QString &name)
{
    const QString path = QDir(programFolder).filePath(name);
    // mkpath also creates missing parent folders, and it succeeds when the folder already exists,
    // so a second run does not fail.
    if (!QDir().mkpath(path))
        throw EPebbleArt(QStringLiteral("cannot create %1").arg(path).toStdString());
    return path;
}

} // namespace

void WritePebbleArt(const QString &programFolder)
{
    const QDir models(MakeFolder(programFolder, QStringLiteral("3ds")));
    // Each model's name is both its file name and its 3DS object name.
    for (const PebbleModel &model : PebbleModels()) {
        const QString path = models.filePath(QString::fromLatin1(model.name) + QStringLiteral(".3ds"));
        SaveFile(path, Pebble3ds(BuildPebbleMesh(model.shape), model.name));
    }
    const QDir textures(MakeFolder(programFolder, QStringLiteral("Textures")));
    for (const StoneStyle &style : StoneStyles()) {
        const QString path = textures.filePath(QString::fromLatin1(style.name) + QStringLiteral(".jpg"));
        SaveFile(path, Jpeg(StoneTexture(style), path));
    }
}
