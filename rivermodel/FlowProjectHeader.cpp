/*
 * Writes and reads the shared flow project header field by field in one fixed order: magic,
 * season, calculation options, verticals, graph options, seed and site count. The reader tests the
 * magic before anything else and then clamps the season and the verticals. It hands back the site
 * count as stored, for the caller to test against the bytes left.
 */
#include "rivermodel/FlowProjectHeader.h"

#include "platform/BinStream.h"
#include "platform/EBadFile.h"

#include <algorithm>

void WriteFlowProjectHeader(BinWriter &writer, const FlowProjectHeader &header)
{
    writer.writeUInt32(header.Magic);
    writer.writeByte(header.Season);
    WriteCalcOptions(writer, header.Options);
    writer.writeInt32(header.Intervals);
    WriteGraphOptions(writer, header.GraphOptions);
    writer.writeInt32(header.Seed);
    writer.writeInt32(header.SiteCount);
}

FlowProjectHeader ReadFlowProjectHeader(BinReader &reader, uint32_t expectedMagic, const QString &fileName,
                                        const QString &badFileLine)
{
    // The length test comes first, so a stream shorter than a magic number raises EBadFile like a
    // wrong magic does.
    if (reader.remaining() < 4 || reader.readUInt32() != expectedMagic)
        throw EBadFile(fileName, badFileLine);
    FlowProjectHeader header;
    header.Magic = expectedMagic;
    // A stored season of 7 comes back as 3.
    header.Season = std::min(reader.readByte(), FlowProjectHeader::LastSeason);
    header.Options = ReadCalcOptions(reader);
    // A stored 1 becomes 3 and a stored 40 becomes 10.
    header.Intervals = std::clamp(reader.readInt32(), FlowProjectHeader::MinIntervals, FlowProjectHeader::MaxIntervals);
    header.GraphOptions = ReadGraphOptions(reader);
    header.Seed = reader.readInt32();
    header.SiteCount = reader.readInt32();
    return header;
}
