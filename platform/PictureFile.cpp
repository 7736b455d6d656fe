#include "platform/PictureFile.h"

#include "platform/BinStream.h"
#include "platform/ContentPaths.h"
#include "platform/WholeFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QList>
#include <QMutex>

namespace {

// A 50-megapixel photograph decodes within this.
constexpr int DecodeLimitMB = 256;

// Decodes bytes as the given format; an empty format lets the reader look at
// the content, which asks every image plugin in turn and so loads them all.
QImage Decode(QByteArray &bytes, const QByteArray &format, QString &reason)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader::setAllocationLimit(DecodeLimitMB);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    QImage image = reader.read();
    if (image.isNull())
        reason = reader.errorString();
    return image;
}

// The last few small pictures read, for the next reader of the same,
// unchanged file: a program's start-up shows its map both in the map strip
// and on the home page, with other pictures read in between. Large pictures
// (photographs) are not kept.
class RecentPictures {
public:
    static constexpr qsizetype KeptBytesLimit = qsizetype(1) << 20;
    static constexpr int KeptCount = 4;

    QImage find(const QFileInfo &file)
    {
        const QString path = file.canonicalFilePath();
        const QMutexLocker lock(&mutex_);
        for (const Kept &kept : kept_)
            if (kept.path == path && kept.size == file.size() && kept.modified == file.lastModified())
                return kept.image;
        return {};
    }

    void keep(const QFileInfo &file, const QImage &image)
    {
        if (image.sizeInBytes() > KeptBytesLimit)
            return;
        const QMutexLocker lock(&mutex_);
        if (kept_.size() == KeptCount)
            kept_.removeFirst();
        kept_.append({file.canonicalFilePath(), file.size(), file.lastModified(), image});
    }

private:
    struct Kept {
        QString path;
        qint64 size;
        QDateTime modified;
        QImage image;
    };

    QMutex mutex_;
    QList<Kept> kept_;
};

RecentPictures &recentPictures()
{
    static RecentPictures recent;
    return recent;
}

} // namespace

QByteArray ReadPictureBytes(const QString &fileName)
{
    return ReadWholeFile(fileName, PictureFileLimit);
}

QImage ReadPictureFile(const QString &fileName)
{
    QByteArray bytes = ReadPictureBytes(fileName);
    QString reason;
    // Most pictures are what their names say; one that is not is read by its content.
    const QByteArray named = QFileInfo(fileName).suffix().toLower().toLatin1();
    QImage image = named.isEmpty() ? QImage() : Decode(bytes, named, reason);
    if (image.isNull())
        image = Decode(bytes, QByteArray(), reason);
    if (image.isNull())
        throw EFileFormat(fileName + QLatin1Char('\r') + reason);
    return image;
}

QImage PictureOrNull(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    const QFileInfo file(fileName);
    if (QImage kept = recentPictures().find(file); !kept.isNull())
        return kept;
    try {
        QImage image = ReadPictureFile(fileName);
        recentPictures().keep(file, image);
        return image;
    } catch (const EFileFormat &) {
        return {};
    }
}

QImage ReadContentPicture(const QString &folder, const QString &name)
{
    return ReadPictureFile(ContentPaths::openable(folder, name, PictureFileLimit));
}

QImage ContentPictureOrNull(const QString &folder, const QString &name)
{
    try {
        return PictureOrNull(ContentPaths::openable(folder, name, PictureFileLimit));
    } catch (const EFileFormat &) {
        return {};
    }
}
