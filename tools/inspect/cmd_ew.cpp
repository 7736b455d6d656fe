// ew: an Eddyworks project file's header, or its sites with their hydraulics
// under the file's own calculation options.
#include "platform/BinStream.h"
#include "rivermodel/EwProject.h"
#include "tools/inspect/FlowProjectRows.h"
#include "tools/inspect/Inspect.h"

namespace {

void printHeader(const EwProject &project)
{
    // Passes the site count and the labels for this file type's three extra header fields.
    PrintFlowHeader(project.Header, static_cast<int>(project.Sites.size()), {"season", "intervals", "seed"});
}

void printSites(const EwProject &project)
{
    PrintRow(FlowSiteHeadings());
    int number = 0;
    // Sites are numbered from 1, and each site's cells are worked out under the calculation
    // options stored in the file header.
    for (const TRiverSite &site : project.Sites)
        PrintRow(FlowSiteCells(++number, site, project.Header.Options));
}

void runEw(const QStringList &args)
{
    QString file;
    const bool sites = ParseFlowProjectArgs(args, file);
    EwProject project;
    try {
        project = readEwProject(ReadInputFile(file), file);
    } catch (const EFileFormat &e) {
        RefuseFlowProject(e);
    }
    if (sites)
        printSites(project);
    else
        printHeader(project);
}

const InspectRegistration registration("ew", "ew [--sites] FILE", runEw);

} // namespace
