/*
 * Reads and writes a Gaugeline study: the shared header, then the site records. The reader builds
 * a fresh GnProject and returns it only after every site has loaded, so a failure leaves no
 * half-read study. The writer fills the header's river-only slots with fixed values.
 */
#include "rivermodel/GnProject.h"

#include "platform/BinStream.h"
#include "platform/EBadFile.h"

namespace {

// Two empty counts, the four singles, no photograph and four empty texts.
constexpr qint64 MinSiteStreamSize = 41;

// What Gaugeline writes into the slots of Eddyworks' river.
constexpr uint8_t UnusedSeason = 0;
constexpr int32_t UnusedIntervals = 10;
constexpr int32_t UnusedSeed = 0;

} // namespace

GnProject readGnProject(const QByteArray &bytes, const QString &fileName)
{
    BinReader reader(bytes);
    GnProject project;
    try {
        const FlowProjectHeader header = ReadFlowProjectHeader(reader, GnMagic, fileName, EBadFile::dataFileLine());
        project.Options = header.Options;
        project.GraphOptions = header.GraphOptions;
        // The stored count is tested against the bytes left, at 41 bytes per site at least, before
        // the vector is sized by it.
        reader.checkCount(header.SiteCount, MinSiteStreamSize);
        project.Sites.resize(static_cast<std::size_t>(header.SiteCount));
        for (TExRiverSite &site : project.Sites)
            site.LoadFromStream(reader);
    } catch (const EBadFile &) {
        throw;
    } catch (const EFileFormat &) {
        throw EFileFormat(fileName + QLatin1Char('\r') + EBadFile::damagedFileLine());
    }
    return project;
}

QByteArray writeGnProject(const GnProject &project)
{
    FlowProjectHeader header;
    header.Magic = GnMagic;
    header.Season = UnusedSeason;
    header.Options = project.Options;
    header.Intervals = UnusedIntervals;
    header.GraphOptions = project.GraphOptions;
    header.Seed = UnusedSeed;
    // The count is written before the sites, as the reader expects.
    header.SiteCount = static_cast<int32_t>(project.Sites.size());
    BinWriter writer;
    WriteFlowProjectHeader(writer, header);
    for (const TExRiverSite &site : project.Sites)
        site.SaveToStream(writer);
    return writer.data();
}
