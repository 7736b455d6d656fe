// Bedload site records: builds a Gravelon site from a TSV description (or reads
// a stored site stream) and prints its totals, sieve shares or pebble indices.
#include "bedloadmodel/QbAConst.h"
#include "bedloadmodel/Qb_Objects.h"
#include "platform/BinStream.h"
#include "tools/inspect/Inspect.h"
#include "tools/inspect/SiteLines.h"

#include <QFile>

namespace {

// Serialises the site through its own SaveToStream into memory, so the summary's stream_bytes
// figure is exactly the length that --to-stream writes for the same site.
QByteArray StreamOf(const TQbSimSite &site)
{
    BinWriter writer;
    site.SaveToStream(writer);
    return writer.data();
}

// Means and totals come from the site's own accessors, so a site loaded from a stream shows its
// stored figures while one parsed from TSV shows recomputed ones.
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
    // Percent and CumPercent are printed as the site holds them; PhiToMm gives the millimetre
    // column alongside each phi.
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
        PrintRow(
            {QString::number(i), Real(z.A), Real(z.B), Real(z.C), Real(SphericityIndex(z)), Real(FlatnessIndex(z))});
    }
}

// A failed open and a short write are both reported as an InputError that names the path and the
// device's error text.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw InputError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

void Bedload(const QStringList &args)
{
    QString input, fromStream, toStream, table = QStringLiteral("summary");
    // Each option takes the next argument as its value; the first bare argument is the input, and
    // a second bare argument, an unknown option or an option with no value after it is a usage
    // error.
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
    // Exactly one source is required, and --to-stream only makes sense with TSV input; for example
    // "--from-stream a --to-stream b" fails because fromTsv is false while toStream is set.
    if (fromTsv == !fromStream.isEmpty() || (!fromTsv && !toStream.isEmpty()))
        throw UsageError();
    // An unknown table name maps to nullptr and is refused before any file is read.
    const auto print = table == QLatin1String("summary") ? PrintSummary
        : table == QLatin1String("sieves")               ? PrintSieves
        : table == QLatin1String("pebbles")              ? PrintPebbles
                                                         : nullptr;
    if (!print)
        throw UsageError();

    TQbSimSite site;
    if (fromTsv) {
        // Parsing TSV recomputes the percentages from the weights before the site is written or
        // printed.
        site = ParseSiteLines(ReadInputFile(input));
        if (!toStream.isEmpty())
            WriteFile(toStream, StreamOf(site));
    } else {
        site = LoadSite(ReadInputFile(fromStream)); // as stored: nothing recomputed
    }
    print(site);
}

const InspectRegistration
    registration("bedload",
                 "bedload (SITE.tsv [--to-stream OUT] | --from-stream FILE) [--table summary|sieves|pebbles]", Bedload);

} // namespace
