#include "PictureFile.h"

#include "BinStream.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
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

// The last small picture read, for the next reader of the same, unchanged
// file: a program's start-up shows its map both in the map strip and on the
// home page. Large pictures (photographs) are not kept.
class LastPicture {
public:
    static constexpr qsizetype KeptBytesLimit = qsizetype(1) << 20;

    QImage take(const QFileInfo &file)
    {
        const QMutexLocker lock(&mutex_);
        return matches(file) ? image_ : QImage();
    }

    void keep(const QFileInfo &file, const QImage &image)
    {
        if (image.sizeInBytes() > KeptBytesLimit)
            return;
        const QMutexLocker lock(&mutex_);
        path_ = file.canonicalFilePath();
        size_ = file.size();
        modified_ = file.lastModified();
        image_ = image;
    }

private:
    bool matches(const QFileInfo &file) const
    {
        return !image_.isNull() && file.canonicalFilePath() == path_ && file.size() == size_
            && file.lastModified() == modified_;
    }

    QMutex mutex_;
    QString path_;
    qint64 size_ = 0;
    QDateTime modified_;
    QImage image_;
};

LastPicture &lastPicture()
{
    static LastPicture last;
    return last;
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
    if (QImage kept = lastPicture().take(file); !kept.isNull())
        return kept;
    try {
        QImage image = ReadPictureFile(fileName);
        lastPicture().keep(file, image);
        return image;
    } catch (const EFileFormat &) {
        return {};
    }
}
