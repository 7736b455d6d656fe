#include "PictureFile.h"

#include "BinStream.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// A 50-megapixel photograph decodes within this.
constexpr int DecodeLimitMB = 256;

} // namespace

QByteArray ReadPictureBytes(const QString &fileName)
{
    return ReadWholeFile(fileName, PictureFileLimit);
}

QImage ReadPictureFile(const QString &fileName)
{
    QByteArray bytes = ReadPictureBytes(fileName);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader::setAllocationLimit(DecodeLimitMB);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull())
        throw EFileFormat(fileName + QLatin1Char('\r') + reader.errorString());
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
