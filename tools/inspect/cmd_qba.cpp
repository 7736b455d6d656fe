// qba: a Siftwell project file's default sieve set, graph styles and site
// count, or its sites as the record lines the bedload subcommand reads.
#include "bedloadmodel/QbaProject.h"
#include "platform/BinStream.h"
#include "tools/inspect/Inspect.h"

namespace {

void printHeader(const QbaProject &project)
{
    // Prints one field and value pair as a two-cell row.
    auto row = [](const QString &field, const QString &value) { PrintRow({field, value}); };
    row(QStringLiteral("field"), QStringLiteral("value"));
    // The magic printed is the QbaMagic constant itself, not bytes taken from the file.
    row(QStringLiteral("magic"), Hex32(QbaMagic));
    row(QStringLiteral("def_sieves"), QString::number(project.DefSieves.size()));
    // Default sieves are numbered from 1 (def1_phi, def1_empty and so on) and carry only phi and
    // empty weight.
    int k = 0;
    for (const TDefSieveRec &sieve : project.DefSieves) {
        ++k;
        row(QStringLiteral("def%1_phi").arg(k), QString::number(sieve.Phi));
        row(QStringLiteral("def%1_empty").arg(k), Real(sieve.EmptyWeight));
    }
    k = 0;
    for (const TGraphStyleRec &style : project.Styles) {
        // Styles are numbered from 1, giving keys such as style1_kind.
        const QString name = QStringLiteral("style%1_").arg(++k);
        row(name + QStringLiteral("kind"), QString::number(style.Kind));
        row(name + QStringLiteral("style"), QString::number(style.Style));
        row(name + QStringLiteral("size"), QString::number(style.Size));
        row(name + QStringLiteral("point_color"), Hex32(style.PointColor));
        row(name + QStringLiteral("series_color"), Hex32(style.SeriesColor));
    }
    row(QStringLiteral("sites"), QString::number(project.Sites.size()));
    // TrailingBytes is the reader's count of bytes left after the parsed data.
    row(QStringLiteral("trailing_bytes"), QString::number(project.TrailingBytes));
}

// Writes each site as record lines: a "site N" line, its distance, then sieve phi/empty/full and
// pebble a/b/c lines; rocks and percentages are not written.
void printSites(const QbaProject &project)
{
    int number = 0;
    for (const TQbSite &site : project.Sites) {
        PrintRow({QStringLiteral("site"), QString::number(++number)});
        PrintRow({QStringLiteral("distance"), Real(site.FDistance)});
        for (int i = 0; i < site.SieveCount(); ++i) {
            const TSieveRec sieve = site.GetSieve(i);
            PrintRow(
                {QStringLiteral("sieve"), QString::number(sieve.Phi), Real(sieve.EmptyWeight), Real(sieve.FullWeight)});
        }
        for (int i = 0; i < site.ZingCount(); ++i) {
            const TZingRec zing = site.GetZing(i);
            PrintRow({QStringLiteral("pebble"), Real(zing.A), Real(zing.B), Real(zing.C)});
        }
    }
}

void runQba(const QStringList &args)
{
    // RunProjectFile takes the arguments, the reader and the two printers, one for the header view
    // and one for --sites.
    RunProjectFile(args, readQbaProject, printHeader, printSites);
}

const InspectRegistration registration("qba", "qba [--sites] FILE", runQba);

} // namespace
