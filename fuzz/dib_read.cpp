// Reads any bytes as a BMP file the way the photograph printing does. Every
// call either refuses with empty blocks or gives blocks whose sizes agree
// with the file's header, and never allocates more than the input brings.
#include "platform/photoprint/PrnDib.h"

#include <QBuffer>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    Dib dib;
    if (!ReadDibFromStream(&stream, dib)) {
        Check(dib.isEmpty() && dib.Width == 0 && dib.Height == 0);
        return 0;
    }
    const uint32_t offBits = qFromLittleEndian<uint32_t>(bytes.constData() + 10);
    Check(dib.Header.size() == qsizetype(offBits) - 14);
    Check(dib.Width >= 1 && dib.Height >= 1 && dib.Bits.size() >= 32);
    Check(qsizetype(offBits) + dib.Bits.size() <= bytes.size());
    const uint32_t headerSize = qFromLittleEndian<uint32_t>(dib.Header.constData());
    if (headerSize == 40) {
        const uint32_t imageSize = qFromLittleEndian<uint32_t>(dib.Header.constData() + 20);
        Check(imageSize == 0 || dib.Bits.size() == qsizetype(imageSize));
    }
    return 0;
}
