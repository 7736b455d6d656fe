// A Siftwell project file as the Open command meets it: any input must end in
// a whole study or in EFileFormat, never in a crash or a huge allocation. A
// study that was read writes bytes that read back to the same bytes.
#include "bedloadmodel/QbaProject.h"
#include "platform/BinStream.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QbaProject project;
    try {
        project = readQbaProject(input, QStringLiteral("fuzz.qba"));
    } catch (const EFileFormat &) {
        return 0;
    }
    const QByteArray written = writeQbaProject(project);
    if (writeQbaProject(readQbaProject(written, QStringLiteral("again.qba"))) != written)
        std::abort();
    for (const TQbSite &site : project.Sites) {
        site.MeanSphericity();
        site.HasSediment();
    }
    return 0;
}
