// Reads any bytes as a Gravelon project file. The read must either refuse the
// bytes with the file-format error or succeed, and then writing the project
// back gives the bytes it consumed (for the older layout, the same site
// streams after the style block). The style records' pad bytes carry nothing
// and are written as zeros.
#include "bedloadmodel/QbsProject.h"
#include "platform/BinStream.h"

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray WithZeroPads(QByteArray file)
{
    for (int record = 0; record < 4; ++record) {
        const int at = 4 + record * TGraphStyleRec::Bytes;
        for (int pad : {1, 2, 3, 17, 18, 19})
            file[at + pad] = '\0';
    }
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QbsProject project;
    try {
        project = readQbsProject(input, QStringLiteral("fuzz.qbs"));
    } catch (const EFileFormat &) {
        return 0;
    }
    const std::vector<TGraphStyleRec> styles = project.magic == QbsMagic
        ? project.styles
        : SeriesStyles().TakeRecords(BedloadProgram::Gravelon);
    const QByteArray written = writeQbsProject(project, styles);
    constexpr int StyleBlock = 4 * TGraphStyleRec::Bytes;
    const QByteArray sitesWritten = written.mid(4 + StyleBlock);
    const qsizetype sitesStart = project.magic == QbsMagic ? 4 + StyleBlock : 4;
    if (!input.mid(sitesStart).startsWith(sitesWritten))
        std::abort(); // the sites do not write back as they were read
    if (project.magic == QbsMagic && written != WithZeroPads(input.left(written.size())))
        std::abort(); // nor does the whole file
    return 0;
}
