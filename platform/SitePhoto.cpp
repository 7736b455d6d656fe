/*
 * Photo bytes are kept verbatim together with a kind that kindOf sniffs from their opening bytes.
 * decode, pictureSize and hasPictureHeader each read the picture through a QImageReader over an
 * in-memory QBuffer, with the format fixed by the kind. writeBlock and readBlock move the kind,
 * the size and the bytes through the binary streams. On reading, a block of an unknown kind is
 * dropped, and a block whose header does not match its kind raises EFileFormat.
 */
#include "platform/SitePhoto.h"

#include "platform/BinStream.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// A 50-megapixel photograph decodes within this; a damaged header that claims
// far more is refused instead of allocated.
constexpr int DecodeLimitMB = 256;

// Empty for KindNone and for every unknown kind; readBlock relies on this to drop unknown kinds.
QByteArray formatOf(uint8_t kind)
{
    switch (kind) {
    case SitePhoto::KindBitmap: return QByteArrayLiteral("bmp");
    case SitePhoto::KindJpeg: return QByteArrayLiteral("jpeg");
    default: return {};
    }
}

} // namespace

uint8_t SitePhoto::kindOf(const QByteArray &bytes)
{
    if (bytes.startsWith(QByteArrayLiteral("\xFF\xD8\xFF")))
        return KindJpeg;
    if (bytes.startsWith(QByteArrayLiteral("BM")))
        return KindBitmap;
    return KindNone;
}

SitePhoto SitePhoto::fromBytes(const QByteArray &bytes)
{
    return SitePhoto(kindOf(bytes), bytes);
}

QImage SitePhoto::decode(QString *error) const
{
    return decode(QSize(), error);
}

QImage SitePhoto::decode(QSize within, QString *error) const
{
    if (bytes_.isEmpty()) {
        if (error)
            *error = QStringLiteral("The picture is empty");
        return {};
    }
    // The limit is static, so it applies to every QImageReader in the process.
    QImageReader::setAllocationLimit(DecodeLimitMB);
    QBuffer buffer;
    buffer.setData(bytes_);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formatOf(kind_));
    // Only kind 0 lets the reader guess the format; bitmap and JPEG bytes are read only as their
    // own format.
    reader.setDecideFormatFromContent(kind_ == KindNone);
    // The size comes from the header before any pixels are decoded. For example, 4000×3000 within
    // 800×800 becomes 800×600. A 10000×5 picture within 100×100 would scale to a height of 0, so
    // expandedTo keeps it at 100×1.
    const QSize size = reader.size();
    // Scaled while decoding: a JPEG reader then decodes at a fraction of the
    // size, which is where a large photograph's time goes.
    if (within.isValid() && size.isValid() && (size.width() > within.width() || size.height() > within.height()))
        reader.setScaledSize(size.scaled(within, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage picture = reader.read();
    // error is written only when decoding failed and a pointer was given.
    if (picture.isNull() && error)
        *error = reader.errorString();
    return picture;
}

QSize SitePhoto::pictureSize() const
{
    QBuffer buffer;
    buffer.setData(bytes_);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formatOf(kind_));
    reader.setDecideFormatFromContent(kind_ == KindNone);
    return reader.size();
}

// The header only: a damaged header that claims a huge picture is refused
// without the picture ever being allocated.
bool SitePhoto::hasPictureHeader() const
{
    QBuffer buffer;
    buffer.setData(bytes_);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formatOf(kind_));
    reader.setDecideFormatFromContent(false);
    // The size must be valid and non-empty, which means both width and height are above 0.
    const QSize size = reader.canRead() ? reader.size() : QSize();
    return size.isValid() && !size.isEmpty();
}

void SitePhoto::writeBlock(BinWriter &writer) const
{
    writer.writeByte(kind_);
    // Kind 0 writes the single kind byte, matching the 1 that blockBytes gives.
    if (kind_ == KindNone)
        return;
    writer.writeInt32(static_cast<int32_t>(bytes_.size()));
    writer.writeBlock(bytes_);
}

SitePhoto SitePhoto::readBlock(BinReader &reader)
{
    const uint8_t kind = reader.readByte();
    if (kind == KindNone)
        return {};
    const qint64 size = reader.readCount(1);
    const QByteArray bytes = reader.readBlock(size);
    // By this point the bytes have already been consumed, so the stream stays aligned on the next
    // block even when the photo is dropped.
    if (formatOf(kind).isEmpty() || bytes.isEmpty())
        return {};
    SitePhoto photo(kind, bytes);
    // The offset in the message is where the photo bytes begin. For example, a position of 1000
    // after 200 bytes gives byte 800.
    if (!photo.hasPictureHeader())
        throw EFileFormat(QStringLiteral("The photograph at byte %1 cannot be read as a %2 picture.")
                              .arg(reader.position() - size)
                              .arg(kind == KindBitmap ? QStringLiteral("bitmap") : QStringLiteral("JPEG")));
    return photo;
}
