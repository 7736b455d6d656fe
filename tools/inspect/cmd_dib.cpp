// A BMP file read the way the photograph printing reads it, from a byte
// offset of any file: whether it is accepted and what the two blocks hold.
#include "platform/photoprint/PrnDib.h"
#include "tools/inspect/Inspect.h"

#include <QBuffer>
#include <QtEndian>

namespace {

// The file and the byte offset at which the bitmap is read; the offset defaults to 0.
struct DibArgs {
    QString path;
    qint64 offset = 0;
};

// Only "FILE" or "FILE --offset N" is accepted; any other shape leaves the path empty and fails as
// a usage error, as do a path starting with "--" and a negative offset.
DibArgs parseArgs(const QStringList &args)
{
    DibArgs parsed;
    if (args.size() == 1 || (args.size() == 3 && args[1] == QLatin1String("--offset")))
        parsed.path = args[0];
    if (parsed.path.isEmpty() || parsed.path.startsWith(QLatin1String("--")))
        throw UsageError();
    if (args.size() == 3)
        parsed.offset = ArgInt(args, 2);
    if (parsed.offset < 0)
        throw UsageError();
    return parsed;
}

// The bits per pixel and the stored image-size field (a core header has none).
void headerFields(const QByteArray &header, uint &bitsPerPixel, uint &imageSize)
{
    bitsPerPixel = 0;
    imageSize = 0;
    // A header whose leading size field is 40 is read as an info header, with the bit count at
    // byte 14 and the image size at byte 20; any other header of 12 or more bytes is read as a
    // core header, with the bit count at byte 10; a shorter one leaves both fields zero.
    if (header.size() >= 40 && qFromLittleEndian<uint32_t>(header.constData()) == 40) {
        bitsPerPixel = qFromLittleEndian<uint16_t>(header.constData() + 14);
        imageSize = qFromLittleEndian<uint32_t>(header.constData() + 20);
    } else if (header.size() >= 12) {
        bitsPerPixel = qFromLittleEndian<uint16_t>(header.constData() + 10);
    }
}

void printDib(const QStringList &args)
{
    const DibArgs parsed = parseArgs(args);
    QByteArray data = ReadInputFile(parsed.path);
    // An offset equal to the file size is allowed; the reader then starts at the end of the data
    // and reports its verdict.
    if (parsed.offset > data.size())
        throw InputError(QStringLiteral("offset %1 lies beyond the end of the file (%2 bytes)")
                             .arg(parsed.offset)
                             .arg(data.size())
                             .toStdString());
    // The reader works on the in-memory copy through QBuffer, positioned at the offset.
    QBuffer stream(&data);
    stream.open(QIODevice::ReadOnly);
    stream.seek(parsed.offset);
    Dib dib;
    // Every field is printed even when the bitmap is refused, showing whatever the reader left in
    // dib.
    const bool accepted = ReadDibFromStream(&stream, dib);
    uint bitsPerPixel = 0;
    uint imageSize = 0;
    headerFields(dib.Header, bitsPerPixel, imageSize);
    PrintRow({"field", "value"});
    PrintRow({"accepted", QString::number(accepted ? 1 : 0)});
    PrintRow({"header_bytes", QString::number(dib.Header.size())});
    PrintRow({"width", QString::number(dib.Width)});
    PrintRow({"height", QString::number(dib.Height)});
    PrintRow({"bits_per_pixel", QString::number(bitsPerPixel)});
    PrintRow({"image_size", QString::number(imageSize)});
    PrintRow({"bits_bytes", QString::number(dib.Bits.size())});
}

const InspectRegistration registration("dib", "dib FILE [--offset N]", printDib);

} // namespace
