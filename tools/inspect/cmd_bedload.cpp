// Bedload site records: builds a Gravelon site from a TSV description (or reads
// a stored site stream) and prints its totals, sieve shares or pebble indices.
#include "BinStream.h"
#include "Inspect.h"
#include "QbAConst.h"
#include "Qb_Objects.h"

#include <QFile>

namespace {

struct SiteRows {
    float distance = 0;
    std::vector<QByteArray> sieves, pebbles, rocks;   // each already in stream layout
};

float Field(const QStringList &fields, int index, int line, bool emptyMeansUnweighed = false)
{
    const QString text = fields.value(index).trimmed();
    if (text.isEmpty() && emptyMeansUnweighed)
        return -1;
    bool ok = false;
    const float value = text.toFloat(&ok);   // C locale: '.' is the point
    if (!ok)
        throw InputError(QStringLiteral("line %1: bad number \"%2\"").arg(line).arg(text).toStdString());
    return value;
}

int32_t IntField(const QStringList &fields, int index, int line)
{
    bool ok = false;
    const int32_t value = fields.value(index).trimmed().toInt(&ok);
    if (!ok)
        throw InputError(QStringLiteral("line %1: bad integer \"%2\"").arg(line).arg(fields.value(index)).toStdString());
    return value;
}

void ParseLine(const QStringList &fields, int line, SiteRows &rows)
{
    const QString kind = fields.first().trimmed();
    const auto expect = [&](int count) {
        if (fields.size() != count + 1)
            throw InputError(QStringLiteral("line %1: \"%2\" takes %3 values").arg(line).arg(kind).arg(count).toStdString());
    };
    BinWriter row;
    if (kind == QLatin1String("distance")) {
        expect(1);
        rows.distance = Field(fields, 1, line);
    } else if (kind == QLatin1String("sieve")) {
        if (fields.size() != 3 && fields.size() != 4)
            throw InputError(QStringLiteral("line %1: \"sieve\" takes PHI EMPTY FULL").arg(line).toStdString());
        row.writeInt32(IntField(fields, 1, line));
        row.writeSingle(Field(fields, 2, line));
        row.writeSingle(Field(fields, 3, line, true));
        row.writeSingle(0);
        row.writeSingle(0);
        rows.sieves.push_back(row.data());
    } else if (kind == QLatin1String("pebble")) {
        expect(3);
        for (int i = 1; i <= 3; ++i)
            row.writeSingle(Field(fields, i, line));
        rows.pebbles.push_back(row.data());
    } else if (kind == QLatin1String("rock")) {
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
    const auto table = [&](const std::vector<QByteArray> &table) {
        writer.writeInt32(static_cast<int32_t>(table.size()));
        for (const QByteArray &row : table)
            writer.writeBlock(row);
    };
    table(rows.sieves);
    table(rows.pebbles);
    writer.writeSingle(rows.distance);
    table(rows.rocks);
    return writer.data();
}

SiteRows ParseSiteTsv(const QByteArray &text)
{
    SiteRows rows;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        ParseLine(line.split(QLatin1Char('\t')), i + 1, rows);
    }
    return rows;
}

TQbSimSite LoadSite(const QByteArray &stream)
{
    TQbSimSite site;
    BinReader reader(stream);
    try {
        site.LoadFromStream(reader);
    } catch (const EFileFormat &e) {
        throw InputError(e.what());
    }
    if (!reader.atEnd())
        throw InputError(QStringLiteral("%1 bytes follow the site stream").arg(reader.remaining()).toStdString());
    return site;
}

QByteArray StreamOf(const TQbSimSite &site)
{
    BinWriter writer;
    site.SaveToStream(writer);
    return writer.data();
}

void PrintSummary(const TQbSimSite &site)
{
    PrintRow({"quantity", "value"});
    PrintRow({"total", Real(site.TotalSediment())});
    PrintRow({"mean_size", Real(site.MeanSize())});
    PrintRow({"mean_sphericity", Real(site.MeanSphericity())});
    PrintRow({"mean_flatness", Real(site.MeanFlatness())});
    PrintRow({"sieves", QString::number(site.SieveCount())});
    PrintRow({"pebbles", QString::number(site.ZingCount())});
    PrintRow({"rocks", QString::number(site.RockCount())});
    PrintRow({"stream_bytes", QString::number(StreamOf(site).size())});
}

void PrintSieves(const TQbSimSite &site)
{
    PrintRow({"row", "phi", "mm", "empty", "full", "percent", "cumpercent"});
    for (int i = 0; i < site.SieveCount(); ++i) {
        const TSieveRec s = site.GetSieve(i);
        PrintRow({QString::number(i), QString::number(s.Phi), Real(PhiToMm(s.Phi)), Real(s.EmptyWeight),
                  Real(s.FullWeight), Real(s.Percent), Real(s.CumPercent)});
    }
}

void PrintPebbles(const TQbSimSite &site)
{
    PrintRow({"row", "a", "b", "c", "sphericity", "flatness"});
    for (int i = 0; i < site.ZingCount(); ++i) {
        const TZingRec z = site.GetZing(i);
        PrintRow({QString::number(i), Real(z.A), Real(z.B), Real(z.C), Real(SphericityIndex(z)),
                  Real(FlatnessIndex(z))});
    }
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw InputError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

void Bedload(const QStringList &args)
{
    QString input, fromStream, toStream, table = QStringLiteral("summary");
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--from-stream") && hasValue)
            fromStream = args[++i];
        else if (arg == QLatin1String("--to-stream") && hasValue)
            toStream = args[++i];
        else if (arg == QLatin1String("--table") && hasValue)
            table = args[++i];
        else if (!arg.startsWith(QLatin1String("--")) && input.isEmpty())
            input = arg;
        else
            throw UsageError();
    }
    const bool fromTsv = !input.isEmpty();
    if (fromTsv == !fromStream.isEmpty() || (!fromTsv && !toStream.isEmpty()))
        throw UsageError();
    const auto print = table == QLatin1String("summary") ? PrintSummary
        : table == QLatin1String("sieves")               ? PrintSieves
        : table == QLatin1String("pebbles")              ? PrintPebbles
                                                         : nullptr;
    if (!print)
        throw UsageError();

    TQbSimSite site;
    if (fromTsv) {
        site = LoadSite(ComposeStream(ParseSiteTsv(ReadInputFile(input))));
        site.RecalcPercentages();
        if (!toStream.isEmpty())
            WriteFile(toStream, StreamOf(site));
    } else {
        site = LoadSite(ReadInputFile(fromStream));   // as stored: nothing recomputed
    }
    print(site);
}

const InspectRegistration registration(
    "bedload", "bedload (SITE.tsv [--to-stream OUT] | --from-stream FILE) [--table summary|sieves|pebbles]", Bedload);

} // namespace
