// A flow site's stream as the project readers meet it: any input must end in
// a site or in EFileFormat, never in a crash or a huge allocation, and a
// refused stream leaves the site untouched. What is read writes back to the
// same bytes.
#include "platform/BinStream.h"
#include "rivermodel/RiverSections.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    BinReader reader(input);
    TRiverSite site;
    site.Points = {{1, 2}};
    try {
        site.LoadFromStream(reader);
    } catch (const EFileFormat &) {
        if (site.PointCount() != 1 || site.Points[0].X != 1 || !site.Times.empty())
            std::abort();
        return 0;
    }
    BinWriter writer;
    site.SaveToStream(writer);
    if (writer.data() != input.left(reader.position()))
        std::abort();
    // Whatever the file held, the computations must run to the end.
    TCalcOptions options;
    options.AreaMethod = 1;
    options.PerimeterMethod = 1;
    site.HydraulicRadius(options);
    site.Discharge(options);
    site.SortPoints();
    return 0;
}
