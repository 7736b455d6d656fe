#include "rivermodel/EwProject.h"

#include "platform/BinStream.h"
#include "platform/EBadFile.h"
#include "rivermodel/SiteList.h"

namespace {

// Two empty counts and the four singles: the smallest site record.
constexpr qint64 MinSiteStreamSize = 24;

std::vector<TRiverSite> readSites(BinReader &reader, int32_t count)
{
    // Checked against the bytes left before the list is sized.
    reader.checkCount(count, MinSiteStreamSize);
    std::vector<TRiverSite> sites;
    sites.reserve(static_cast<std::size_t>(count));
    // Each site is filled where it is made, so the list is written once.
    for (int32_t i = 0; i < count; ++i)
        sites.emplace_back().LoadFromStream(reader);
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

namespace {

// The header, then count sites in list order, into one buffer sized first.
QByteArray writeSites(FlowProjectHeader header, int count, const std::function<const TRiverSite &(int)> &siteAt)
{
    header.SiteCount = count;
    qint64 size = FlowProjectHeader::StreamSize;
    for (int i = 0; i < count; ++i)
        size += siteAt(i).StreamSize();
    BinWriter writer;
    writer.reserve(size);
    WriteFlowProjectHeader(writer, header);
    for (int i = 0; i < count; ++i)
        siteAt(i).SaveToStream(writer);
    return writer.data();
}

} // namespace

QByteArray writeEwProject(const EwProject &project)
{
    return writeSites(project.Header, static_cast<int>(project.Sites.size()),
                      [&project](int i) -> const TRiverSite & { return project.Sites[std::size_t(i)]; });
}

QByteArray writeEwProject(const FlowProjectHeader &header, const SiteList &sites)
{
    return writeSites(header, sites.count(), [&sites](int i) -> const TRiverSite & { return sites.site(i); });
}
