// Reads a list of counted strings and singles the way the project readers do;
// any input must end in a value or in EFileFormat, never in a crash or a huge
// allocation.
#include "platform/BinStream.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    BinReader reader(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    try {
        const qint64 count = reader.readCount(8);
        for (qint64 i = 0; i < count; ++i) {
            reader.readString();
            reader.readSingle();
        }
    } catch (const EFileFormat &) {}
    return 0;
}
