// Gravelon's project file as the program reads it: the header and style
// records, or each site as the record lines the bedload subcommands read.
#include "bedloadmodel/QbsProject.h"
#include "platform/EBadFile.h"
#include "tools/inspect/Inspect.h"
#include "tools/inspect/SiteLines.h"

namespace {

QString Hex(uint32_t value)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

// The bytes the reader used: written with the styles it read, which the
// older layout has none of, the file comes out as long as what was read.
qsizetype ConsumedBytes(const QbsProject &project)
{
    return writeQbsProject(project, project.styles).size();
}

void PrintHeader(const QbsProject &project, qsizetype fileSize)
{
    PrintRow({"field", "value"});
    PrintRow({"magic", Hex(uint32_t(project.magic))});
    PrintRow({"layout", project.magic == QbsMagic ? "current" : "older"});
    for (size_t i = 0; i < project.styles.size(); ++i) {
        const TGraphStyleRec &rec = project.styles[i];
        const QString k = QStringLiteral("style%1_").arg(i + 1);
        PrintRow({k + "kind", QString::number(rec.Kind)});
        PrintRow({k + "style", QString::number(rec.Style)});
        PrintRow({k + "size", QString::number(rec.Size)});
        PrintRow({k + "point_color", Hex(rec.PointColor)});
        PrintRow({k + "series_color", Hex(rec.SeriesColor)});
    }
    PrintRow({"sites", QString::number(project.sites.size())});
    PrintRow({"trailing_bytes", QString::number(fileSize - ConsumedBytes(project))});
}

void Qbs(const QStringList &args)
{
    QString input;
    bool sites = false;
    for (const QString &arg : args) {
        if (arg == QLatin1String("--sites"))
            sites = true;
        else if (!arg.startsWith(QLatin1String("--")) && input.isEmpty())
            input = arg;
        else
            throw UsageError();
    }
    if (input.isEmpty())
        throw UsageError();
    const QByteArray bytes = ReadInputFile(input);
    QbsProject project;
    try {
        project = readQbsProject(bytes, input);
    } catch (const EFileFormat &e) {
        throw InputError(e.message().toStdString());
    }
    if (!sites) {
        PrintHeader(project, bytes.size());
        return;
    }
    for (size_t i = 0; i < project.sites.size(); ++i) {
        PrintRow({"site", QString::number(i + 1)});
        PrintSiteLines(project.sites[i]);
    }
}

const InspectRegistration registration("qbs", "qbs [--sites] FILE", Qbs);

} // namespace
