// gn: a Gaugeline project file's header, or its sites with their hydraulics
// under the file's own calculation options, their photographs and texts.
#include "platform/BinStream.h"
#include "platform/EBadFile.h"
#include "rivermodel/GnProject.h"
#include "tools/inspect/FlowProjectRows.h"
#include "tools/inspect/Inspect.h"

namespace {

void printSites(const GnProject &project)
{
    // Gaugeline rows add six cells to the shared flow columns: the photo kind, the photo's byte
    // count, and the lengths of four text fields.
    PrintRow(FlowSiteHeadings()
             + QStringList{"photo_kind", "photo_bytes", "grid_ref_len", "flow_direction_len", "camera_direction_len",
                           "notes_len"});
    int number = 0;
    for (const TExRiverSite &site : project.Sites)
        PrintRow(FlowSiteCells(++number, site, project.Options)
                 + QStringList{QString::number(site.PictureKind()), QString::number(site.Picture.bytes().size()),
                               QString::number(site.GridRef.size()), QString::number(site.FlowDirection.size()),
                               QString::number(site.CameraDirection.size()), QString::number(site.Notes.size())});
}

void runGn(const QStringList &args)
{
    QString file;
    const bool sites = ParseFlowProjectArgs(args, file);
    // The bytes are read once and parsed twice: first into the full project, then for the header
    // alone through a separate reader checked against GnMagic.
    const QByteArray bytes = ReadInputFile(file);
    GnProject project;
    FlowProjectHeader header;
    // Both parses sit inside one try, so a format error from either is refused the same way.
    try {
        project = readGnProject(bytes, file);
        BinReader reader(bytes);
        header = ReadFlowProjectHeader(reader, GnMagic, file, EBadFile::dataFileLine());
    } catch (const EFileFormat &e) {
        RefuseFlowProject(e);
    }
    if (sites)
        printSites(project);
    else
        PrintFlowHeader(header, static_cast<int>(project.Sites.size()), {"byte_4", "int_21", "int_45"});
}

const InspectRegistration registration("gn", "gn [--sites] FILE", runGn);

} // namespace
