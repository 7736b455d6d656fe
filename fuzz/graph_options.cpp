// Reads the graph-options record of a flow project file: any input must end
// in a record or in EFileFormat, the sizes that drive allocations must land in
// the dialog's ranges, and what was read must write back as read.
#include "platform/BinStream.h"
#include "rivermodel/GraphOptions.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    BinReader reader(input);
    try {
        const TGraphOptions options = ReadGraphOptions(reader);
        if (options.PointSize < TGraphOptions::MinPointSize || options.PointSize > TGraphOptions::MaxPointSize
            || options.Terms < TGraphOptions::MinTerms || options.Terms > TGraphOptions::MaxTerms)
            std::abort();
        BinWriter writer;
        WriteGraphOptions(writer, options);
        const QByteArray &written = writer.data();
        // Only the point size (offset 4) and the terms (offset 16) may change.
        if (written.size() != TGraphOptions::StreamSize || written.left(4) != input.left(4)
            || written.mid(8, 8) != input.mid(8, 8))
            std::abort();
    } catch (const EFileFormat &) {}
    return 0;
}
