/*
 * Splits a BMP file into a DIB's two blocks: the header block, which is everything between the
 * 14-byte file header and the pixel offset, and the pixel bits. Every size is checked against the
 * bytes left before anything is allocated. BitmapToDib writes an image as BMP into memory and
 * reads it back along the same path. DibImage puts a file header back in front of the two blocks
 * and lets Qt decode the result.
 */
#include "platform/photoprint/PrnDib.h"

#include "platform/Numeric.h"

#include <QBuffer>
#include <QIODevice>
#include <QImageWriter>
#include <QtEndian>

#include <limits>

namespace {

constexpr int64_t FileHeaderSize = 14;
constexpr int64_t CoreHeaderSize = 12;
constexpr int64_t InfoHeaderSize = 40;
constexpr int64_t MinImageSize = 32;
constexpr int64_t MaxBlock = std::numeric_limits<int32_t>::max();

uint16_t U16At(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<uint16_t>(bytes.constData() + at);
}

uint32_t U32At(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<uint32_t>(bytes.constData() + at);
}

int32_t I32At(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<int32_t>(bytes.constData() + at);
}

// The bytes of one row, padded to 32 bits; width and bits are never negative
// here, and 64 bits hold any product of them.
int64_t Stride(int64_t width, int64_t bitsPerPixel)
{
    // Rounds each row up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32
    // = 4 words, which is 16 bytes.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// The bytes of height rows, or MaxBlock + 1 for anything larger: a height
// and a stride from a header can together overflow even 64 bits.
int64_t RowsSize(int64_t height, int64_t stride)
{
    // Dividing keeps the test itself from overflowing; a zero stride gives 0, which the minimum
    // image size refuses later.
    if (stride > 0 && height > MaxBlock / stride)
        return MaxBlock + 1;
    return height * stride;
}

bool ReadExactly(QIODevice &stream, QByteArray &block, int64_t size)
{
    // The whole block is allocated first; each caller has already bounded size by the bytes left
    // in the stream.
    block = QByteArray(static_cast<qsizetype>(size), '\0');
    return stream.read(block.data(), size) == size;
}

struct Geometry {
    int64_t width = 0;
    int64_t height = 0;
    int64_t imageSize = 0;
};

// Width, height and image size by the header's own size field; false for a
// header kind that is not read, or a header block too short to hold it.
bool ReadGeometry(const QByteArray &header, Geometry &geometry)
{
    if (header.size() < 4)
        return false;
    const uint32_t headerSize = U32At(header, 0);
    // The 12-byte core header has 16-bit width and height and no image size field, so the size is
    // always computed from the rows.
    if (headerSize == CoreHeaderSize && header.size() >= CoreHeaderSize) {
        geometry.width = U16At(header, 4);
        geometry.height = U16At(header, 6);
        geometry.imageSize = RowsSize(geometry.height, Stride(geometry.width, U16At(header, 10)));
        return true;
    }
    if (headerSize == InfoHeaderSize && header.size() >= InfoHeaderSize) {
        const int64_t height = I32At(header, 8);
        geometry.width = I32At(header, 4);
        // A negative height marks rows stored top-down; held in 64 bits, its absolute value cannot
        // overflow.
        geometry.height = height < 0 ? -height : height;
        geometry.imageSize = U32At(header, 20);
        // An image size field of 0 is replaced by the computed size; with a width of 0 or less it
        // stays 0 and is refused later.
        if (geometry.imageSize == 0 && geometry.width > 0)
            geometry.imageSize = RowsSize(geometry.height, Stride(geometry.width, U16At(header, 14)));
        return true;
    }
    return false;
}

bool ReadBlocks(QIODevice &stream, Dib &dib)
{
    const int64_t remaining = stream.size() - stream.pos();
    QByteArray fileHeader;
    if (remaining < FileHeaderSize || !ReadExactly(stream, fileHeader, FileHeaderSize))
        return false;
    const int64_t offBits = U32At(fileHeader, 10);
    // The offset must leave at least one header byte and at least one pixel byte in the stream.
    if (!fileHeader.startsWith("BM") || offBits < FileHeaderSize + 1 || remaining - offBits < 1)
        return false;
    if (!ReadExactly(stream, dib.Header, offBits - FileHeaderSize))
        return false;

    Geometry geometry;
    if (!ReadGeometry(dib.Header, geometry))
        return false;
    const int64_t bytesLeft = remaining - offBits;
    if (geometry.width < 1 || geometry.height < 1 || geometry.width > MaxBlock || geometry.height > MaxBlock
        || geometry.imageSize < MinImageSize || geometry.imageSize > MaxBlock || geometry.imageSize > bytesLeft)
        return false;
    dib.Width = static_cast<int32_t>(geometry.width);
    dib.Height = static_cast<int32_t>(geometry.height);
    return ReadExactly(stream, dib.Bits, geometry.imageSize);
}

} // namespace

bool ReadDibFromStream(QIODevice *stream, Dib &dib)
{
    dib = Dib();
    if (stream && ReadBlocks(*stream, dib))
        return true;
    dib = Dib();
    return false;
}

bool BitmapToDib(const QImage &bitmap, Dib &dib)
{
    dib = Dib();
    if (bitmap.isNull())
        return false;
    const QImage temporary = bitmap.convertToFormat(QImage::Format_RGB32);
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    QImageWriter writer(&stream, "BMP");
    if (temporary.isNull() || !writer.write(temporary))
        return false;
    // The writer leaves the buffer at its end, where the read would find no bytes left.
    stream.seek(0);
    return ReadDibFromStream(&stream, dib);
}

QImage DibImage(const Dib &dib)
{
    if (dib.Header.isEmpty() || dib.Bits.isEmpty())
        return QImage();
    const int64_t offBits = FileHeaderSize + dib.Header.size();
    const int64_t fileSize = offBits + dib.Bits.size();
    QByteArray file(FileHeaderSize, '\0');
    file[0] = 'B';
    file[1] = 'M';
    // Example: a 40-byte header and 1200 bytes of bits give a pixel offset of 54 and a file size
    // of 1254; the size field is clamped to 32 bits, and the reserved bytes stay zero.
    qToLittleEndian<uint32_t>(static_cast<uint32_t>(std::min<int64_t>(fileSize, 0xFFFFFFFF)), file.data() + 2);
    qToLittleEndian<uint32_t>(static_cast<uint32_t>(offBits), file.data() + 10);
    file += dib.Header;
    file += dib.Bits;
    QImage image;
    image.loadFromData(file, "BMP");
    return image;
}

WinRect FitPhoto(const WinRect &a, int32_t wd, int32_t ht)
{
    int32_t w = 0;
    int32_t h = 0;
    // A picture higher than wide fills the box's height first; any other picture fills its width
    // first. The other side is then shrunk if it overflows. Example: for a 300 x 200 box and a
    // 4000 x 3000 picture, width 300 gives height 225, which is over 200, so the height becomes
    // 200 and the width about 267, placed at the top-left of the box.
    if (wd < ht) {
        h = a.height();
        w = MulDiv(h, wd, ht);
        if (w > a.width()) {
            w = a.width();
            h = MulDiv(w, ht, wd);
        }
    } else {
        w = a.width();
        h = MulDiv(w, ht, wd);
        if (h > a.height()) {
            h = a.height();
            w = MulDiv(h, wd, ht);
        }
    }
    return WinRect(a.Left, a.Top, a.Left + w, a.Top + h);
}
