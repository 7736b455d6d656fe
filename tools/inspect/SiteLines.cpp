/*
 * Reads a site from tab-separated text lines of distance, sieve, pebble and rock records, and can
 * print a site back in that same line form. ParseLine packs each record into its row's stream
 * bytes. ComposeStream then lays the tables out in the order the site's loader reads, and LoadSite
 * loads them, refusing format errors and any leftover bytes. One text gives one site, or several
 * when it is split by "site" lines.
 */
#include "tools/inspect/SiteLines.h"

#include "platform/BinStream.h"
#include "tools/inspect/Inspect.h"

namespace {

// Rows are held as finished stream bytes until ComposeStream joins them. distance stays 0 when the
// text has no distance line.
struct SiteRows {
    float distance = 0;
    std::vector<QByteArray> sieves, pebbles, rocks; // each already in stream layout
};

// A blank field in a column allowed to be blank gives -1. Any other blank fails toFloat and is
// refused.
float Field(const QStringList &fields, int index, int line, bool emptyMeansUnweighed = false)
{
    const QString text = fields.value(index).trimmed();
    if (text.isEmpty() && emptyMeansUnweighed)
        return -1;
    bool ok = false;
    const float value = text.toFloat(&ok); // C locale: '.' is the point
    if (!ok)
        throw InputError(QStringLiteral("line %1: bad number \"%2\"").arg(line).arg(text).toStdString());
    return value;
}

int32_t IntField(const QStringList &fields, int index, int line)
{
    bool ok = false;
    // The field is trimmed before parsing, so " 3 " reads as 3, but the message quotes the
    // untrimmed field.
    const int32_t value = fields.value(index).trimmed().toInt(&ok);
    if (!ok)
        throw InputError(
            QStringLiteral("line %1: bad integer \"%2\"").arg(line).arg(fields.value(index)).toStdString());
    return value;
}

void ParseLine(const QStringList &fields, int line, SiteRows &rows)
{
    const QString kind = fields.first().trimmed();
    // count leaves out the kind field itself, so expect(3) asks for four fields in all.
    const auto expect = [&](int count) {
        if (fields.size() != count + 1)
            throw InputError(
                QStringLiteral("line %1: \"%2\" takes %3 values").arg(line).arg(kind).arg(count).toStdString());
    };
    BinWriter row;
    if (kind == QLatin1String("distance")) {
        expect(1);
        rows.distance = Field(fields, 1, line);
    } else if (kind == QLatin1String("sieve")) {
        // The full weight may be left out. With only three fields, fields.value(3) is empty and
        // reads as -1, so "sieve\t2\t10.5" gives phi 2, empty weight 10.5 and full weight -1.
        if (fields.size() != 3 && fields.size() != 4)
            throw InputError(QStringLiteral("line %1: \"sieve\" takes PHI EMPTY FULL").arg(line).toStdString());
        row.writeInt32(IntField(fields, 1, line));
        row.writeSingle(Field(fields, 2, line));
        row.writeSingle(Field(fields, 3, line, true));
        // Two trailing singles are written as zero to complete the sieve row's stream layout.
        row.writeSingle(0);
        row.writeSingle(0);
        rows.sieves.push_back(row.data());
    } else if (kind == QLatin1String("pebble")) {
        expect(3);
        for (int i = 1; i <= 3; ++i)
            row.writeSingle(Field(fields, i, line));
        rows.pebbles.push_back(row.data());
    } else if (kind == QLatin1String("rock")) {
        // A rock row holds two integers, three singles and three integers, in the same order
        // PrintSiteLines writes them back.
        expect(8);
        row.writeInt32(IntField(fields, 1, line));
        row.writeInt32(IntField(fields, 2, line));
        for (int i = 3; i <= 5; ++i)
            row.writeSingle(Field(fields, i, line));
        for (int i = 6; i <= 8; ++i)
            row.writeInt32(IntField(fields, i, line));
        rows.rocks.push_back(row.data());
    } else {
        throw InputError(QStringLiteral("line %1: unknown row \"%2\"").arg(line).arg(kind).toStdString());
    }
}

// The site is built through its own stream, so the tool needs nothing from the
// site classes that the programs do not use.
QByteArray ComposeStream(const SiteRows &rows)
{
    BinWriter writer;
    // Each table is written as its row count, then each row through writeBlock.
    const auto table = [&](const std::vector<QByteArray> &table) {
        writer.writeInt32(static_cast<int32_t>(table.size()));
        for (const QByteArray &row : table)
            writer.writeBlock(row);
    };
    // The order here (sieves, pebbles, distance, rocks) is the layout the stream is loaded in;
    // reordering these calls changes what the loader reads.
    table(rows.sieves);
    table(rows.pebbles);
    writer.writeSingle(rows.distance);
    table(rows.rocks);
    return writer.data();
}

} // namespace

TQbSimSite LoadSite(const QByteArray &stream)
{
    TQbSimSite site;
    BinReader reader(stream);
    try {
        site.LoadFromStream(reader);
    } catch (const EFileFormat &e) {
        throw InputError(e.what());
    }
    // Bytes left after a successful load are refused, so the stream must be consumed exactly.
    if (!reader.atEnd())
        throw InputError(QStringLiteral("%1 bytes follow the site stream").arg(reader.remaining()).toStdString());
    return site;
}

namespace {

TQbSimSite SiteOf(const SiteRows &rows)
{
    TQbSimSite site = LoadSite(ComposeStream(rows));
    // Derived percentages are recalculated once the rows have been loaded.
    site.RecalcPercentages();
    return site;
}

QString LineText(const QByteArray &line)
{
    // Trimming also strips a '\r' left by CRLF line ends, since the split breaks only on '\n'.
    return QString::fromUtf8(line).trimmed();
}

bool Skipped(const QString &line)
{
    // Only whole-line comments are skipped; unlike ReadXYLines, a '#' later in a line stays part
    // of its field.
    return line.isEmpty() || line.startsWith(QLatin1Char('#'));
}

} // namespace

// Every record line, in any order, goes into one site. A text with no records gives a site built
// from empty tables and distance 0.
TQbSimSite ParseSiteLines(const QByteArray &text)
{
    SiteRows rows;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = LineText(lines[i]);
        if (!Skipped(line))
            ParseLine(line.split(QLatin1Char('\t')), i + 1, rows);
    }
    return SiteOf(rows);
}

std::vector<TQbSimSite> ParseSiteBlocks(const QByteArray &text)
{
    std::vector<TQbSimSite> sites;
    SiteRows rows;
    // A "site" line closes the site being gathered and starts a new one. A text without site lines
    // gives one site, and an empty text gives none.
    bool blocks = false;
    bool open = false;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = LineText(lines[i]);
        if (Skipped(line))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Only the first field is compared; any further fields on a site line are ignored.
        if (fields.first() == QLatin1String("site")) {
            if (open)
                sites.push_back(SiteOf(rows));
            rows = SiteRows();
            blocks = open = true;
            continue;
        }
        if (blocks && !open)
            throw InputError("record line before the first site line");
        open = true;
        ParseLine(fields, i + 1, rows);
    }
    if (open)
        sites.push_back(SiteOf(rows));
    return sites;
}

void PrintSiteLines(const TQbSimSite &site)
{
    // Rows are printed in the line form ParseLine reads: distance first, then the sieve, pebble
    // and rock tables.
    PrintRow({"distance", Real(site.Distance())});
    for (int i = 0; i < site.SieveCount(); ++i) {
        const TSieveRec s = site.GetSieve(i);
        PrintRow({"sieve", QString::number(s.Phi), Real(s.EmptyWeight), Real(s.FullWeight)});
    }
    for (int i = 0; i < site.ZingCount(); ++i) {
        const TZingRec z = site.GetZing(i);
        PrintRow({"pebble", Real(z.A), Real(z.B), Real(z.C)});
    }
    for (int i = 0; i < site.RockCount(); ++i) {
        const TRockInfo r = site.GetRockInfo(i);
        PrintRow({"rock", QString::number(r.Model), QString::number(r.Texture), Real(r.ScaleX), Real(r.ScaleY),
                  Real(r.ScaleZ), QString::number(r.AxisA), QString::number(r.AxisB), QString::number(r.AxisC)});
    }
}
