// site: the hydraulics of one flow site, read from a site stream inside any
// file or from a small text description, and optionally its stream bytes and
// its cross-section diagram.
#include "platform/BinStream.h"
#include "platform/WinCanvas.h"
#include "rivermodel/RiverSections.h"
#include "tools/inspect/Inspect.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

struct SiteArgs {
    QString file;
    // Byte position in the file where the site stream starts; not allowed with --tsv.
    qint64 offset = 0;
    bool tsv = false;
    bool sort = false;
    QString streamOut;
    QString diagramOut;
    // Diagram size in pixels, 400 by 200 unless --size is given.
    QSize size{400, 200};
    // Together with maxDepth, passed unchanged to DrawSectionDiagram.
    float maxWidth = 4;
    float maxDepth = 1;
};

// The diagram is drawn at screen resolution with the on-screen font height.
constexpr int DiagramPpi = 96;
constexpr int DiagramFontHeight = -11;

QString optionValue(const QStringList &args, int &i)
{
    // Advances i onto the value, so the caller's loop carries on after it; a missing value is a
    // usage error.
    if (++i >= args.size())
        throw UsageError();
    return args[i];
}

QSize parseSize(const QString &text)
{
    // Splits on a lower-case 'x': "400x200" gives 400 by 200, and "400X200" is refused.
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        throw UsageError();
    const QSize size(ArgInt(parts, 0), ArgInt(parts, 1));
    // Each side must be from 1 to 20000 pixels.
    if (size.width() <= 0 || size.height() <= 0 || size.width() > 20000 || size.height() > 20000)
        throw UsageError();
    return size;
}

SiteArgs parseSiteArgs(const QStringList &args)
{
    SiteArgs parsed;
    bool offsetGiven = false;
    bool diagramOptionGiven = false;
    // The loop steps one argument at a time because --sort takes no value; options with a value
    // advance i themselves.
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // --tsv names the input file itself, and only while no file is set, so a second file in
        // either form is refused.
        if (arg == QLatin1String("--tsv") && parsed.file.isEmpty()) {
            parsed.tsv = true;
            parsed.file = optionValue(args, i);
        } else if (arg == QLatin1String("--offset")) {
            const QString value = optionValue(args, i);
            // The value is wrapped in a one-element list so that ArgInt can read it at index 0.
            parsed.offset = ArgInt({value}, 0);
            offsetGiven = true;
        } else if (arg == QLatin1String("--sort")) {
            parsed.sort = true;
        } else if (arg == QLatin1String("--write-stream")) {
            parsed.streamOut = optionValue(args, i);
        } else if (arg == QLatin1String("--diagram")) {
            parsed.diagramOut = optionValue(args, i);
        } else if (arg == QLatin1String("--size")) {
            parsed.size = parseSize(optionValue(args, i));
            diagramOptionGiven = true;
        } else if (arg == QLatin1String("--max-width")) {
            parsed.maxWidth = static_cast<float>(ArgReal({optionValue(args, i)}, 0));
            diagramOptionGiven = true;
        } else if (arg == QLatin1String("--max-depth")) {
            parsed.maxDepth = static_cast<float>(ArgReal({optionValue(args, i)}, 0));
            diagramOptionGiven = true;
        } else if (!arg.startsWith(QLatin1String("--")) && parsed.file.isEmpty()) {
            parsed.file = arg;
        } else {
            throw UsageError();
        }
    }
    const bool diagramWanted = !parsed.diagramOut.isEmpty();
    const bool knownFormat = parsed.diagramOut.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
        || parsed.diagramOut.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    // Refused: no file, --offset together with --tsv, a negative offset, diagram settings without
    // --diagram, or a diagram name not ending in .png or .svg in any case.
    if (parsed.file.isEmpty() || (offsetGiven && parsed.tsv) || parsed.offset < 0
        || (diagramOptionGiven && !diagramWanted) || (diagramWanted && !knownFormat))
        throw UsageError();
    return parsed;
}

float tsvNumber(const QString &field, int lineNumber)
{
    bool ok = false;
    const float value = field.toFloat(&ok); // '.' as the point, whatever the locale
    if (!ok)
        throw InputError(QStringLiteral("line %1: \"%2\" is not a number").arg(lineNumber).arg(field).toStdString());
    return value;
}

TRiverSite readTsvSite(const QByteArray &text)
{
    TRiverSite site;
    int lineNumber = 0;
    // Lines are numbered from 1 for messages; text after '#' is dropped, and blank lines are
    // skipped but still counted.
    for (const QByteArray &rawLine : text.split('\n')) {
        ++lineNumber;
        const QString line = QString::fromUtf8(rawLine).section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        // Splits on runs of whitespace; since the line is trimmed, the first field is never empty.
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")));
        const QString &key = fields[0];
        // A point takes x and y and every other key takes one number, so "point 1.5 0.3" adds a
        // point and "width 4" sets the width.
        const int expected = key == QLatin1String("point") ? 3 : 2;
        if (fields.size() != expected)
            throw InputError(QStringLiteral("line %1: expected %2 fields").arg(lineNumber).arg(expected).toStdString());
        // The first number is parsed before the key is checked, so an unknown key with a bad
        // number reports the number.
        const float value = tsvNumber(fields[1], lineNumber);
        if (key == QLatin1String("point"))
            site.AddPoint({value, tsvNumber(fields[2], lineNumber)});
        else if (key == QLatin1String("time"))
            site.AddTime(value);
        else if (key == QLatin1String("distance"))
            site.DistanceDownstream = value;
        else if (key == QLatin1String("width"))
            site.Width = value;
        else if (key == QLatin1String("markers"))
            site.MarkerDistance = value;
        else if (key == QLatin1String("gradient"))
            site.Gradient = value;
        else
            throw InputError(QStringLiteral("line %1: unknown entry \"%2\"").arg(lineNumber).arg(key).toStdString());
    }
    return site;
}

TRiverSite readStreamSite(const QByteArray &data, qint64 offset)
{
    // An offset equal to the size passes and leaves an empty stream for LoadFromStream to judge.
    if (offset > data.size())
        throw InputError(QStringLiteral("offset %1 lies beyond the end of the file (%2 bytes)")
                             .arg(offset)
                             .arg(data.size())
                             .toStdString());
    BinReader reader(data.mid(offset));
    TRiverSite site;
    try {
        site.LoadFromStream(reader);
    } catch (const EFileFormat &e) {
        throw InputError(e.what());
    }
    return site;
}

void printSite(const TRiverSite &site)
{
    auto row = [](const QString &quantity, const QString &value) { PrintRow({quantity, value}); };
    row("quantity", "value");
    row("points", QString::number(site.PointCount()));
    row("times", QString::number(site.TimeCount()));
    row("mean_depth", Real(site.MeanDepth()));
    row("greatest_depth", Real(site.GreatestDepth()));
    row("greatest_distance", Real(site.GreatestDistance()));
    row("average_velocity", Real(site.AverageVelocity()));
    for (int i = 0; i < site.TimeCount(); ++i)
        row(QStringLiteral("velocity_%1").arg(i), Real(site.VelocityAt(i)));
    for (int a : {0, 1})
        row(QStringLiteral("area_a%1").arg(a), Real(site.CrossSectionArea(a)));
    for (int p : {0, 1})
        row(QStringLiteral("perimeter_p%1").arg(p), Real(site.WettedPerimeter(p)));
    // One options object is reused: the hydraulic radius is printed for all four area and
    // perimeter combinations, then the discharge for each area method while PerimeterMethod stays
    // at 1 from the last loop.
    TCalcOptions options;
    for (int a : {0, 1})
        for (int p : {0, 1}) {
            options.AreaMethod = a;
            options.PerimeterMethod = p;
            row(QStringLiteral("hydraulic_radius_a%1p%2").arg(a).arg(p), Real(site.HydraulicRadius(options)));
        }
    for (int a : {0, 1}) {
        options.AreaMethod = a;
        row(QStringLiteral("discharge_a%1").arg(a), Real(site.Discharge(options)));
    }
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves any existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw InputError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

void drawDiagram(const TRiverSite &site, WinCanvas &canvas, const SiteArgs &args)
{
    WinRect diagram;
    DrawSectionDiagram(&site, canvas, WinRect(0, 0, args.size.width(), args.size.height()), args.maxWidth,
                       args.maxDepth, DiagramFontHeight, diagram);
}

void writeDiagram(const TRiverSite &site, const SiteArgs &args)
{
    // Fonts need a GUI application; this tool runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // These are static because the application object keeps referring to argc and argv for as long
    // as it exists.
    static int argc = 1;
    static char name[] = "tidemark-inspect";
    static char *argv[] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
    // An existing application is reused, since only one may exist at a time.
    if (!QCoreApplication::instance())
        app = std::make_unique<QGuiApplication>(argc, argv);

    if (args.diagramOut.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setFileName(args.diagramOut);
        svg.setSize(args.size);
        svg.setViewBox(QRect(QPoint(0, 0), args.size));
        svg.setResolution(DiagramPpi);
        // The painter is declared after the generator, so it is destroyed, and ends painting,
        // before the generator when the function returns.
        QPainter painter;
        if (!painter.begin(&svg))
            throw InputError(QStringLiteral("cannot write %1").arg(args.diagramOut).toStdString());
        PainterCanvas canvas(painter, DiagramPpi, DiagramPpi);
        drawDiagram(site, canvas, args);
        return;
    }
    QImage image(args.size, QImage::Format_ARGB32_Premultiplied);
    // A PNG gets a white background, because the image starts with undefined pixels.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter, DiagramPpi, DiagramPpi);
        drawDiagram(site, canvas, args);
    }
    if (!image.save(args.diagramOut, "PNG"))
        throw InputError(QStringLiteral("cannot write %1").arg(args.diagramOut).toStdString());
}

void runSite(const QStringList &args)
{
    const SiteArgs parsed = parseSiteArgs(args);
    const QByteArray input = ReadInputFile(parsed.file);
    // Text input ignores the offset; parsing refuses the two together anyway.
    TRiverSite site = parsed.tsv ? readTsvSite(input) : readStreamSite(input, parsed.offset);
    // Sorting comes first, so the written stream, the diagram and the table all use the sorted
    // points.
    if (parsed.sort)
        site.SortPoints();
    if (!parsed.streamOut.isEmpty()) {
        BinWriter writer;
        site.SaveToStream(writer);
        writeFile(parsed.streamOut, writer.data());
    }
    if (!parsed.diagramOut.isEmpty())
        writeDiagram(site, parsed);
    // The table comes last, so a failed write stops the run before any row is printed.
    printSite(site);
}

const InspectRegistration registration("site",
                                       "site (FILE [--offset N] | --tsv FILE) [--sort] [--write-stream OUT] "
                                       "[--diagram OUT.png|OUT.svg [--size WxH] [--max-width M] [--max-depth M]]",
                                       runSite);

} // namespace
