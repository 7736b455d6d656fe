#pragma once
// BMP files built byte by byte, so each test shows the field it is about.
#include <QByteArray>
#include <QtEndian>

#include <cstdint>

struct BmpSpec {
    uint32_t headerSize = 40; // 12 (core), 40, or a larger version's size
    int32_t width = 3;
    int32_t height = 3;
    uint16_t bitsPerPixel = 24;
    uint32_t imageSize = 0;  // the 40-byte header's field
    int64_t pixelBytes = 36; // bytes after the header block
    int64_t offBits = -1;    // -1: just after the header
    int prefix = 0;          // bytes before the file header
};

inline void PutLE(QByteArray &bytes, int at, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline QByteArray BmpBytes(const BmpSpec &spec)
{
    const int64_t offBits = spec.offBits >= 0 ? spec.offBits : 14 + spec.headerSize;
    QByteArray header(static_cast<int>(spec.headerSize), '\0');
    PutLE(header, 0, spec.headerSize, 4);
    if (spec.headerSize == 12) {
        PutLE(header, 4, static_cast<uint32_t>(spec.width), 2);
        PutLE(header, 6, static_cast<uint32_t>(spec.height), 2);
        PutLE(header, 8, 1, 2);
        PutLE(header, 10, spec.bitsPerPixel, 2);
    } else {
        PutLE(header, 4, static_cast<uint32_t>(spec.width), 4);
        PutLE(header, 8, static_cast<uint32_t>(spec.height), 4);
        PutLE(header, 12, 1, 2);
        PutLE(header, 14, spec.bitsPerPixel, 2);
        PutLE(header, 20, spec.imageSize, 4);
    }
    QByteArray file(spec.prefix, 'x');
    QByteArray fileHeader(14, '\0');
    fileHeader[0] = 'B';
    fileHeader[1] = 'M';
    PutLE(fileHeader, 2, static_cast<uint32_t>(14 + header.size() + spec.pixelBytes), 4);
    PutLE(fileHeader, 10, static_cast<uint32_t>(offBits), 4);
    file += fileHeader;
    file += header;
    for (int64_t i = 0; i < spec.pixelBytes; ++i)
        file += static_cast<char>(i * 7 + 1);
    return file;
}
