/*
 * Reads and writes a Siftwell .qba study as one byte buffer: the magic number, the default sieve
 * set, the graph styles, then the sites, each in TQbSite's own stream. The reader checks the magic
 * outside its try block, so EBadFile passes straight out. Any EFileFormat from the later steps
 * becomes one that names the file. The writer sizes its buffer before writing.
 */
#include "bedloadmodel/QbaProject.h"

#include "platform/BinStream.h"
#include "platform/EBadFile.h"

namespace {

// A default entry is an int32 phi and a single empty weight.
constexpr qint64 DefSieveBytes = 8;
// Two counts with one sieve row, the kind byte, the distance and two lengths:
// the smallest site stream the program writes.
constexpr qint64 MinSiteStreamSize = 8 + 20 + 1 + 4 + 8;

void readMagic(BinReader &reader, const QString &fileName)
{
    if (reader.remaining() < 4 || reader.readInt32() != QbaMagic)
        throw EBadFile(fileName, EBadFile::projectFileLine());
}

TDefSieveArray readDefSieves(BinReader &reader)
{
    const qint64 count = reader.readCount(DefSieveBytes);
    // The program never holds an empty set: every new site takes its sieves from it.
    if (count == 0)
        throw EFileFormat(QStringLiteral("The default sieve set is empty."));
    TDefSieveArray sieves(static_cast<size_t>(count));
    for (TDefSieveRec &sieve : sieves) {
        sieve.Phi = reader.readInt32();
        sieve.EmptyWeight = reader.readSingle();
    }
    return sieves;
}

std::vector<TQbSite> readSites(BinReader &reader)
{
    // readCount with the 41-byte minimum (8 + 20 + 1 + 4 + 8) bounds the count by the bytes left
    // before the vector is sized.
    const qint64 count = reader.readCount(MinSiteStreamSize);
    std::vector<TQbSite> sites(static_cast<size_t>(count));
    for (TQbSite &site : sites)
        site.LoadFromStream(reader);
    return sites;
}

} // namespace

QbaProject readQbaProject(const QByteArray &bytes, const QString &fileName)
{
    BinReader reader(bytes);
    readMagic(reader, fileName);
    QbaProject project;
    try {
        project.DefSieves = readDefSieves(reader);
        project.Styles = ReadGraphStyles(reader, BedloadProgram::Siftwell);
        project.Sites = readSites(reader);
        // Kept for the caller only; writeQbaProject writes nothing after the last site.
        project.TrailingBytes = reader.remaining();
    } catch (const EFileFormat &) {
        throw EFileFormat(fileName + QLatin1Char('\r') + EBadFile::damagedFileLine());
    }
    return project;
}

QByteArray writeQbaProject(const QbaProject &project)
{
    // 4 bytes of magic, 4 for the set count, 8 per entry, the style records, then 4 for the site
    // count; each site's StreamBytes is added below.
    qint64 size = 4 + 4 + qint64(project.DefSieves.size()) * 8 + qint64(project.Styles.size()) * TGraphStyleRec::Bytes
        + 4;
    for (const TQbSite &site : project.Sites)
        size += site.StreamBytes();
    BinWriter writer;
    writer.reserve(size);
    writer.writeInt32(QbaMagic);
    writer.writeInt32(static_cast<int32_t>(project.DefSieves.size()));
    for (const TDefSieveRec &sieve : project.DefSieves) {
        writer.writeInt32(sieve.Phi);
        writer.writeSingle(sieve.EmptyWeight);
    }
    for (const TGraphStyleRec &style : project.Styles)
        WriteGraphStyleRec(writer, style);
    writer.writeInt32(static_cast<int32_t>(project.Sites.size()));
    for (const TQbSite &site : project.Sites)
        site.SaveToStream(writer);
    return writer.data();
}
