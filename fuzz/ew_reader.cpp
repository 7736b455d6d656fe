// An Eddyworks project file as the Open command meets it: any input must end
// in a whole study or in EFileFormat, never in a crash or a huge allocation.
// A study that was read writes back to the bytes it came from, apart from the
// values the reader brings into range and anything after the last site.
#include "platform/BinStream.h"
#include "rivermodel/EwProject.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    EwProject project;
    try {
        project = readEwProject(input, QStringLiteral("fuzz.ew"));
    } catch (const EFileFormat &) {
        return 0;
    }
    const QByteArray written = writeEwProject(project);
    // Reading what was written must give the same bytes again.
    if (writeEwProject(readEwProject(written, QStringLiteral("again.ew"))) != written)
        std::abort();
    if (written.size() > input.size()
        || written.mid(FlowProjectHeader::StreamSize)
            != input.mid(FlowProjectHeader::StreamSize, written.size() - FlowProjectHeader::StreamSize))
        std::abort();
    for (const TRiverSite &site : project.Sites) {
        site.HydraulicRadius(project.Header.Options);
        site.Discharge(project.Header.Options);
    }
    return 0;
}
