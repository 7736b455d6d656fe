#include "EwProject.h"

#include "BinStream.h"
#include "EBadFile.h"

namespace {

// Two empty counts and the four singles: the smallest site record.
constexpr qint64 MinSiteStreamSize = 24;

std::vector<TRiverSite> readSites(BinReader &reader, int32_t count)
{
    // Checked against the bytes left before the list is sized.
    reader.checkCount(count, MinSiteStreamSize);
    std::vector<TRiverSite> sites(static_cast<std::size_t>(count));
    for (TRiverSite &site : sites)
        site.LoadFromStream(reader);
    return sites;
}

} // namespace

EwProject readEwProject(const QByteArray &bytes, const QString &fileName)
{
    BinReader reader(bytes);
    EwProject project;
    try {
        project.Header = ReadFlowProjectHeader(reader, EwMagic, fileName, EBadFile::projectFileLine());
        project.Sites = readSites(reader, project.Header.SiteCount);
    } catch (const EBadFile &) {
        throw;
    } catch (const EFileFormat &) {
        throw EFileFormat(fileName + QLatin1Char('\r') + EBadFile::damagedFileLine());
    }
    return project;
}

QByteArray writeEwProject(const EwProject &project)
{
    FlowProjectHeader header = project.Header;
    header.SiteCount = static_cast<int32_t>(project.Sites.size());
    BinWriter writer;
    WriteFlowProjectHeader(writer, header);
    for (const TRiverSite &site : project.Sites)
        site.SaveToStream(writer);
    return writer.data();
}
