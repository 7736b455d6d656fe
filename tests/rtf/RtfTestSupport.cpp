/*
 * Loads RTF fixtures from the source tree and reduces an RtfDocument to short strings that tests
 * can compare. Describe turns each paragraph into one line: its alignment letter, a bullet mark,
 * any indents, then each run's attributes and text. PlainText joins only the run texts. The two
 * PrintTo overloads give gtest those same forms, so a failed comparison prints readable documents
 * and quoted strings.
 */
#include "tests/rtf/RtfTestSupport.h"

#include <QFile>

QByteArray RtfFixture(const char *name)
{
    QFile file(QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/rtf/fixtures/") + QLatin1String(name));
    // A missing or unreadable fixture gives an empty array, so the test goes on with empty input
    // instead of stopping here.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

namespace {

QString describeFormat(const RtfCharFormat &f)
{
    QStringList parts;
    if (f.bold)
        parts << "b";
    if (f.italic)
        parts << "i";
    if (f.underline)
        parts << "u";
    if (!f.family.isEmpty())
        parts << f.family;
    // 24 half-points (12 pt) counts as the default and is left out, so a 10 pt run shows as "20".
    if (f.halfPoints != 24)
        parts << QString::number(f.halfPoints);
    // Only the low 24 bits are printed, as six lower-case hex digits with leading zeros: qRgb(255,
    // 0, 0) shows as "#ff0000".
    if (f.colour)
        parts << QStringLiteral("#%1").arg(*f.colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    return QLatin1Char('[') + parts.join(QLatin1Char(' ')) + QLatin1Char(']');
}

QString describeParagraph(const RtfParagraph &p)
{
    static const char letters[] = {'L', 'R', 'C', 'J'};
    // The letter comes from the enum's integer value, so this depends on the alignments being
    // numbered 0 to 3 in the order L, R, C, J.
    QString out(1, QLatin1Char(letters[static_cast<int>(p.alignment)]));
    if (p.bullet)
        out += QLatin1Char('*');
    if (p.firstIndentPx)
        out += QStringLiteral(" fi%1").arg(p.firstIndentPx);
    if (p.leftIndentPx)
        out += QStringLiteral(" li%1").arg(p.leftIndentPx);
    for (const RtfRun &run : p.runs) {
        QString text = run.text;
        // Escaping tabs and line separators keeps each paragraph's description on one printable
        // line.
        text.replace(QLatin1Char('\t'), QLatin1String("\\t")).replace(QChar::LineSeparator, QLatin1String("\\n"));
        out += QLatin1Char(' ') + describeFormat(run.format) + text;
    }
    return out;
}

} // namespace

QStringList Describe(const RtfDocument &document)
{
    QStringList out;
    for (const RtfParagraph &p : document.paragraphs)
        out << describeParagraph(p);
    return out;
}

QString PlainText(const RtfDocument &document)
{
    QStringList paragraphs;
    for (const RtfParagraph &p : document.paragraphs) {
        QString text;
        for (const RtfRun &run : p.runs)
            text += run.text;
        paragraphs << text;
    }
    // No paragraphs and a single empty paragraph both give an empty string.
    return paragraphs.join(QLatin1Char('\n'));
}

void PrintTo(const RtfDocument &document, std::ostream *os)
{
    *os << Describe(document).join(QLatin1String(" | ")).toStdString();
}

void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
