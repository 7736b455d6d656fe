// A Gaugeline project file as the Open command meets it: any input must end
// in a whole study or in EFileFormat, never in a crash or a huge allocation.
// A study that was read writes bytes that read back to the same study.
#include "platform/BinStream.h"
#include "rivermodel/GnProject.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    GnProject project;
    try {
        project = readGnProject(input, QStringLiteral("fuzz.gn"));
    } catch (const EFileFormat &) {
        return 0;
    }
    const QByteArray written = writeGnProject(project);
    if (writeGnProject(readGnProject(written, QStringLiteral("again.gn"))) != written)
        std::abort();
    for (const TExRiverSite &site : project.Sites) {
        site.HydraulicRadius(project.Options);
        site.Discharge(project.Options);
    }
    return 0;
}
