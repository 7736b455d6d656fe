/*
 * Serialises an RtfDocument to RTF. Writer's constructor first scans each non-empty run to build
 * the font and colour tables and notes whether any paragraph is a bullet, so write can emit the
 * header before the body. Each paragraph starts with \pard and its properties. Its runs then emit
 * only the character attributes that differ from the last run written, tracked in state_, font_
 * and halfPoints_. needSpace_ marks a control word still waiting for its delimiter. write appends
 * to out_ without clearing it, so each call goes through a fresh Writer.
 */
#include "platform/RtfWriter.h"

#include "platform/Cp1252.h"

#include <QHash>

namespace {

constexpr char kLineEnd[] = "\r\n";

// Families and colours in the order of first use give the table indexes.
template <typename T> class IndexTable {
public:
    // The first lookup of a value assigns the next index, and later lookups return that same
    // index; for example, "Arial", "Courier", "Arial" get 0, 1, 0.
    int indexOf(const T &value)
    {
        const auto found = index_.constFind(value);
        if (found != index_.cend())
            return *found;
        index_.insert(value, int(values_.size()));
        values_.append(value);
        return int(values_.size() - 1);
    }
    // at expects a value already registered by indexOf; an unknown value yields 0.
    int at(const T &value) const { return index_.value(value); }
    const QVector<T> &values() const { return values_; }

private:
    QHash<T, int> index_;
    QVector<T> values_;
};

class Writer {
public:
    explicit Writer(const RtfDocument &document);
    QByteArray write();

private:
    void header();
    void paragraph(const RtfParagraph &paragraph);
    void bulletPrefix();
    void run(const RtfRun &run);
    void text(const QString &text);
    void word(const char *name);
    void word(const char *name, int param);
    void literal(char c);
    void escape(const QByteArray &bytes);

    const RtfDocument &document_;
    IndexTable<QString> families_;
    IndexTable<QRgb> colours_;
    bool anyBullet_ = false;
    // The Symbol font takes the index after all run families, so it never collides with them.
    int symbolFont_ = 0;
    QByteArray out_;
    bool needSpace_ = false; // a control word waits for its delimiter

    // What a reader holds at this point; each attribute is written when it changes.
    RtfCharFormat state_;
    // -1 matches no real font index or size, so the first run always writes \f and \fs.
    int font_ = -1;
    int halfPoints_ = -1;
};

Writer::Writer(const RtfDocument &document) : document_(document)
{
    for (const RtfParagraph &paragraph : document.paragraphs) {
        anyBullet_ = anyBullet_ || paragraph.bullet;
        for (const RtfRun &run : paragraph.runs) {
            // Empty runs are skipped here as they are in run(), so their families and colours
            // never enter the tables.
            if (run.text.isEmpty())
                continue;
            families_.indexOf(run.format.family);
            if (run.format.colour)
                colours_.indexOf(*run.format.colour);
        }
    }
    symbolFont_ = int(families_.values().size());
}

QByteArray Writer::write()
{
    header();
    for (const RtfParagraph &paragraph : document_.paragraphs)
        this->paragraph(paragraph);
    out_ += '}';
    return out_;
}

void Writer::header()
{
    out_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    const QVector<QString> &families = families_.values();
    for (int i = 0; i < families.size(); ++i) {
        out_ += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        QString name = families[i];
        name.remove(QLatin1Char(';')); // the name's terminator cannot be escaped
        text(name);
        out_ += ";}";
    }
    if (anyBullet_)
        out_ += "{\\f" + QByteArray::number(symbolFont_) + "\\fnil\\fcharset2 Symbol;}";
    out_ += '}';
    out_ += kLineEnd;
    if (!colours_.values().isEmpty()) {
        // The leading ";" is entry 0, the auto colour, which is why run() writes \cf as the table
        // index plus one.
        out_ += "{\\colortbl ;";
        for (QRgb rgb : colours_.values())
            out_ += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue"
                + QByteArray::number(qBlue(rgb)) + ';';
        out_ += '}';
        out_ += kLineEnd;
    }
    needSpace_ = false;
    word("viewkind", 4);
    word("uc", 1);
}

void Writer::paragraph(const RtfParagraph &paragraph)
{
    // \pard resets paragraph properties, so only alignments other than left and indents other than
    // zero need writing.
    word("pard");
    if (paragraph.bullet)
        bulletPrefix();
    switch (paragraph.alignment) {
    case RtfAlignment::Left: break;
    case RtfAlignment::Right: word("qr"); break;
    case RtfAlignment::Centre: word("qc"); break;
    case RtfAlignment::Justify: word("qj"); break;
    }
    if (paragraph.firstIndentPx != 0)
        word("fi", RtfPixelsToTwips(paragraph.firstIndentPx));
    if (paragraph.leftIndentPx != 0)
        word("li", RtfPixelsToTwips(paragraph.leftIndentPx));
    for (const RtfRun &run : paragraph.runs)
        this->run(run);
    word("par");
    out_ += kLineEnd;
    needSpace_ = false;
}

// The bullet as rich-edit controls write it: the sign for readers that know
// no numbering, then the numbering definition itself.
void Writer::bulletPrefix()
{
    const QByteArray font = "\\f" + QByteArray::number(symbolFont_);
    out_ += "{\\pntext" + font + "\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf" + QByteArray::number(symbolFont_)
        + "\\pnindent0{\\pntxtb\\'B7}}";
    needSpace_ = false;
}

void Writer::run(const RtfRun &run)
{
    if (run.text.isEmpty())
        return;
    const RtfCharFormat &f = run.format;
    // \pard leaves character properties alone, so state_ carries across paragraphs and only real
    // changes are written.
    if (f.bold != state_.bold)
        word(f.bold ? "b" : "b0");
    if (f.italic != state_.italic)
        word(f.italic ? "i" : "i0");
    if (f.underline != state_.underline)
        word(f.underline ? "ul" : "ulnone");
    const int font = families_.at(f.family);
    if (font != font_)
        word("f", font);
    if (f.halfPoints != halfPoints_)
        word("fs", f.halfPoints);
    if (f.colour != state_.colour)
        word("cf", f.colour ? colours_.at(*f.colour) + 1 : 0);
    state_ = f;
    font_ = font;
    halfPoints_ = f.halfPoints;
    text(run.text);
}

void Writer::text(const QString &text)
{
    const QByteArray bytes = UnicodeToCp1252(text); // one byte per UTF-16 unit
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit == u'\t') {
            out_ += "\\tab ";
            needSpace_ = false;
        } else if (unit == QChar::LineSeparator) {
            out_ += "\\line ";
            needSpace_ = false;
        } else if (!RtfKeepsChar(unit)) {
            continue;
        } else if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out_ += '\\';
            out_ += char(unit);
            needSpace_ = false;
        } else if (unit < 0x80) {
            literal(char(unit));
        } else if (bytes[i] != '?') {
            escape(bytes.mid(i, 1));
        } else {
            out_ += "\\u" + QByteArray::number(int(int16_t(unit))) + '?';
            needSpace_ = false;
        }
    }
}

void Writer::word(const char *name)
{
    out_ += '\\';
    out_ += name;
    needSpace_ = true;
}

void Writer::word(const char *name, int param)
{
    word(name);
    // The digits end the word's letters but not the word itself, so needSpace_ stays set for the
    // delimiter.
    out_ += QByteArray::number(param);
}

void Writer::literal(char c)
{
    // Readers consume this space as the delimiter of the preceding control word, so it never shows
    // as text.
    if (needSpace_)
        out_ += ' ';
    out_ += c;
    needSpace_ = false;
}

void Writer::escape(const QByteArray &bytes)
{
    out_ += "\\'" + bytes.toHex();
    needSpace_ = false;
}

} // namespace

namespace RtfWriter {

QByteArray write(const RtfDocument &document)
{
    return Writer(document).write();
}

} // namespace RtfWriter
