#include "bedloadmodel/QbsProject.h"

#include "platform/BinStream.h"
#include "platform/EBadFile.h"

namespace {

// The smallest site stream: its four counts and the distance, all zero.
constexpr qint64 MinSiteBytes = 16;

QbsProject readBody(BinReader &reader, int32_t magic)
{
    QbsProject project;
    project.magic = magic;
    if (magic == QbsMagic)
        project.styles = ReadGraphStyles(reader, BedloadProgram::Gravelon);
    const qint64 count = reader.readCount(MinSiteBytes);
    project.sites.resize(size_t(count));
    for (TQbSimSite &site : project.sites)
        site.LoadFromStream(reader);
    return project;
}

} // namespace

QbsProject readQbsProject(const QByteArray &bytes, const QString &fileName)
{
    BinReader reader(bytes);
    const int32_t magic = bytes.size() < 4 ? 0 : reader.readInt32();
    if (magic != QbsMagic && magic != QbsOlderMagic)
        throw EBadFile(fileName, EBadFile::projectFileLine());
    try {
        return readBody(reader, magic);
    } catch (const EFileFormat &) {
        throw EBadFile(fileName, EBadFile::damagedFileLine());
    }
}

QByteArray writeQbsProject(const QbsProject &project, const std::vector<TGraphStyleRec> &styleRecords)
{
    // One buffer of the final size: grown a few bytes at a time, it would be
    // copied again and again.
    qint64 size = 4 + qint64(styleRecords.size()) * TGraphStyleRec::Bytes + 4;
    for (const TQbSimSite &site : project.sites)
        size += site.StreamBytes();
    BinWriter writer;
    writer.reserve(size);
    writer.writeInt32(QbsMagic);
    for (const TGraphStyleRec &rec : styleRecords)
        WriteGraphStyleRec(writer, rec);
    writer.writeInt32(int32_t(project.sites.size()));
    for (const TQbSimSite &site : project.sites)
        site.SaveToStream(writer);
    return writer.data();
}
