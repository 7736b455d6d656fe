// Prints the runs that the notes' RTF reader finds in a file (or in a slice of
// one, such as the notes inside a project file), and can write the document
// back through the writer.
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "tools/inspect/Inspect.h"

#include <QFile>

namespace {

// The file and an optional byte slice of it to read, plus an optional path to write the document
// back to.
struct RtfArgs {
    QString path;
    qint64 offset = 0;
    qint64 length = -1; // to the end
    // Empty means nothing is written.
    QString writePath;
};

qint64 argCount(const QStringList &args, int index)
{
    // Only non-negative values pass; the result is widened to qint64.
    const int value = ArgInt(args, index);
    if (value < 0)
        throw UsageError();
    return value;
}

RtfArgs parseArgs(const QStringList &args)
{
    // The file name must come first, and an argument starting with "--" in that place is refused.
    if (args.isEmpty() || args.first().startsWith(QLatin1String("--")))
        throw UsageError();
    RtfArgs parsed;
    parsed.path = args.first();
    // Options pair with a value, stepping by two from index 1; a repeated option overwrites the
    // earlier value.
    for (int i = 1; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            throw UsageError();
        if (args[i] == QLatin1String("--offset"))
            parsed.offset = argCount(args, i + 1);
        else if (args[i] == QLatin1String("--length"))
            parsed.length = argCount(args, i + 1);
        else if (args[i] == QLatin1String("--write"))
            parsed.writePath = args[i + 1];
        else
            throw UsageError();
    }
    return parsed;
}

QString alignmentName(RtfAlignment alignment)
{
    switch (alignment) {
    case RtfAlignment::Left: return QStringLiteral("left");
    case RtfAlignment::Right: return QStringLiteral("right");
    case RtfAlignment::Centre: return QStringLiteral("centre");
    case RtfAlignment::Justify: return QStringLiteral("justify");
    }
    // Reached only for a value outside the four cases, which prints as an empty field.
    return QString();
}

QString colourName(const std::optional<QRgb> &colour)
{
    if (!colour)
        return QStringLiteral("auto");
    // Alpha bits are masked off and the value is padded to six hex digits, so 0xFF00FF00 prints as
    // #00ff00.
    return QStringLiteral("#%1").arg(*colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// One row per line: tabs and line ends are escaped, and so the backslash.
QString escaped(const QString &text)
{
    QString out;
    for (QChar c : text) {
        // The backslash is doubled, so a literal backslash followed by t cannot be mistaken for an
        // escaped tab.
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QChar::LineSeparator || c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else
            out += c;
    }
    return out;
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

void printRuns(const RtfDocument &document)
{
    PrintRow({"para", "align", "first_px", "left_px", "bullet", "bold", "italic", "underline", "font", "halfpoints",
              "colour", "text"});
    for (qsizetype p = 0; p < document.paragraphs.size(); ++p) {
        const RtfParagraph &paragraph = document.paragraphs[p];
        const QStringList head = {QString::number(p), alignmentName(paragraph.alignment),
                                  QString::number(paragraph.firstIndentPx), QString::number(paragraph.leftIndentPx),
                                  flag(paragraph.bullet)};
        // A paragraph with no runs still gets one row, so its index and paragraph format are not
        // lost.
        if (paragraph.runs.isEmpty())
            PrintRow(head + QStringList{"", "", "", "", "", "", ""}); // an empty paragraph
        for (const RtfRun &run : paragraph.runs) {
            const RtfCharFormat &f = run.format;
            // Each run repeats its paragraph's columns, so every row can be read on its own.
            PrintRow(head
                     + QStringList{flag(f.bold), flag(f.italic), flag(f.underline), f.family,
                                   QString::number(f.halfPoints), colourName(f.colour), escaped(run.text)});
        }
    }
}

void inspectRtf(const QStringList &args)
{
    const RtfArgs parsed = parseArgs(args);
    const QByteArray file = ReadInputFile(parsed.path);
    // An offset equal to the size is allowed and gives an empty slice; with length -1, mid() takes
    // everything to the end. For example, a 100-byte file accepts offset 90 with length 10 but not
    // with length 11.
    if (parsed.offset > file.size() || (parsed.length >= 0 && parsed.offset + parsed.length > file.size()))
        throw InputError(QStringLiteral("%1 holds only %2 bytes").arg(parsed.path).arg(file.size()).toStdString());
    const RtfDocument document = RtfReader::read(file.mid(parsed.offset, parsed.length));
    printRuns(document);
    if (parsed.writePath.isEmpty())
        return;
    QFile out(parsed.writePath);
    // The bytes written come from the writer's output for the parsed document, not from the input,
    // so the file shows the round trip through reader and writer.
    if (!out.open(QIODevice::WriteOnly) || out.write(RtfWriter::write(document)) < 0)
        throw InputError(QStringLiteral("cannot write %1: %2").arg(parsed.writePath, out.errorString()).toStdString());
}

const InspectRegistration registration("rtf", "rtf FILE [--offset N --length L] [--write OUT]", inspectRtf);

} // namespace
