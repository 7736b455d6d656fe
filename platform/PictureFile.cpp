#include "PictureFile.h"

#include "BinStream.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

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
    try {
        return ReadPictureFile(fileName);
    } catch (const EFileFormat &) {
        return {};
    }
}
