#pragma once
// Device-independent bitmaps for printing photographs: a BMP file split into
// the two blocks that a stretch-DIB drawing takes, the header block
// (information header, colour table and anything else up to the pixel bits)
// and the bits block (the pixel rows). Both programs with field photographs
// print them this way.
#include "platform/WinRect.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>

class QIODevice;

struct Dib {
    QByteArray Header; // exactly as in the file, a negative height included
    QByteArray Bits;
    int32_t Width = 0;
    int32_t Height = 0; // always positive

    bool isEmpty() const { return Header.isEmpty() && Bits.isEmpty(); }
};

// Reads a BMP file that starts at the stream's current position. False leaves
// dib empty (no blocks, width and height 0). Sizes are checked in 64 bits and
// against the bytes the stream still holds before anything is allocated, so
// no header can ask for more memory than the file brings.
bool ReadDibFromStream(QIODevice *stream, Dib &dib);

// The bitmap as a 24-bit DIB: it is first copied into an RGB32 image (any
// alpha dropped), written in the BMP format and read back.
bool BitmapToDib(const QImage &bitmap, Dib &dib);

// The picture the two blocks make, read behind a 14-byte file header by Qt's
// BMP reader; a null image when they do not decode.
QImage DibImage(const Dib &dib);

// Where a photograph of Wd x Ht pixels is drawn in A: as large as fits with
// its aspect ratio kept, at A's top-left corner.
WinRect FitPhoto(const WinRect &a, int32_t wd, int32_t ht);
