// Notes made in the editor's QTextDocument survive the stored form: the model
// and the bytes are stable, and an independent reader (unrtf) sees the same
// words and formatting.
#include "platform/RtfReader.h"
#include "platform/RtfTextDocument.h"
#include "platform/RtfWriter.h"
#include "tests/rtf/RtfTestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Build = std::function<void(QTextCursor &)>;

// One editor scene: build types into an empty document through a cursor, expected is the model
// read back from the written bytes, and html is a fragment that unrtf's HTML output must contain.
struct RoundTripCase {
    const char *what;
    Build build;
    QStringList expected; // the model read back, described
    const char *html;     // what unrtf --html must show, or nullptr
};

// A character format with only bold set, passed to insertText to make one run; italic and
// underline below do the same.
QTextCharFormat bold()
{
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    return f;
}

QTextCharFormat italic()
{
    QTextCharFormat f;
    f.setFontItalic(true);
    return f;
}

QTextCharFormat underline()
{
    QTextCharFormat f;
    f.setFontUnderline(true);
    return f;
}

void alignBlock(QTextCursor &c, Qt::Alignment alignment)
{
    QTextBlockFormat f;
    f.setAlignment(alignment);
    c.setBlockFormat(f);
}

// Writes a plain "Pebbles:" paragraph, then a disc list of two items, then a paragraph with a
// default block format. That last paragraph leaves the list, so "after" is plain again.
void bulletItems(QTextCursor &c)
{
    c.insertText(QStringLiteral("Pebbles:"));
    c.insertBlock();
    QTextListFormat list;
    list.setStyle(QTextListFormat::ListDisc);
    c.createList(list);
    c.insertText(QStringLiteral("round"));
    c.insertBlock();
    c.insertText(QStringLiteral("flat"));
    c.insertBlock(QTextBlockFormat());
    c.insertText(QStringLiteral("after"));
}

// The notes editor of the field-data programs: Arial, 13 pixels.
std::unique_ptr<QTextDocument> editorDocument(const Build &build)
{
    // Every case starts from Arial at 13 pixels; unformatted runs then describe as "Arial 20".
    auto document = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    document->setDefaultFont(font);
    QTextCursor cursor(document.get());
    build(cursor);
    return document;
}

QStringList describe(std::initializer_list<const char *> lines)
{
    QStringList out;
    for (const char *line : lines)
        out << QString::fromUtf8(line);
    return out;
}

std::vector<RoundTripCase> cases()
{
    // QChar::LineSeparator is QTextDocument's soft line break, and it must come back as "\n"
    // within one paragraph.
    const QString lineBreak(QChar::LineSeparator);
    return {
        {"bold",
         [](QTextCursor &c) {
             c.insertText("plain ");
             c.insertText("bold", bold());
         },
         describe({"L [Arial 20]plain  [b Arial 20]bold"}), "<b>bold"},
        {"italic",
         [](QTextCursor &c) {
             c.insertText("plain ");
             c.insertText("italic", italic());
         },
         describe({"L [Arial 20]plain  [i Arial 20]italic"}), "<i>italic"},
        {"underline",
         [](QTextCursor &c) {
             c.insertText("plain ");
             c.insertText("under", underline());
         },
         describe({"L [Arial 20]plain  [u Arial 20]under"}), "<u>under"},
        {"font",
         [](QTextCursor &c) {
             QTextCharFormat f;
             f.setFontFamilies({QStringLiteral("Courier New")});
             c.insertText("typed", f);
         },
         describe({"L [Courier New 20]typed"}), "Courier New"},
        {"point size",
         [](QTextCursor &c) {
             // Point size 18 is described as 36, since sizes are kept in half points; 14 points
             // below likewise gives 28.
             QTextCharFormat f;
             f.setFontPointSize(18);
             c.insertText("large", f);
         },
         describe({"L [Arial 36]large"}), nullptr},
        {"colour",
         [](QTextCursor &c) {
             QTextCharFormat f;
             f.setForeground(QColor(0, 128, 255));
             c.insertText("blue", f);
         },
         describe({"L [Arial 20 #0080ff]blue"}), "#0080ff"},
        {"centred",
         [](QTextCursor &c) {
             alignBlock(c, Qt::AlignHCenter);
             c.insertText("middle");
         },
         describe({"C [Arial 20]middle"}), "<center>"},
        {"right",
         [](QTextCursor &c) {
             alignBlock(c, Qt::AlignRight);
             c.insertText("edge");
         },
         describe({"R [Arial 20]edge"}), "align=\"right\""},
        {"justified",
         [](QTextCursor &c) {
             alignBlock(c, Qt::AlignJustify);
             c.insertText("full");
         },
         describe({"J [Arial 20]full"}), nullptr},
        {"indents",
         [](QTextCursor &c) {
             QTextBlockFormat f;
             // Indents of 32 and 64 must come back unchanged as fi32 and li64.
             f.setTextIndent(32);
             f.setLeftMargin(64);
             c.setBlockFormat(f);
             c.insertText("indented");
         },
         describe({"L fi32 li64 [Arial 20]indented"}), nullptr},
        {"bullets", bulletItems,
         describe({"L [Arial 20]Pebbles:", "L* [Arial 20]round", "L* [Arial 20]flat", "L [Arial 20]after"}), "&bull;"},
        {"tab and line break", [lineBreak](QTextCursor &c) { c.insertText("a\tb" + lineBreak + "c"); },
         describe({"L [Arial 20]a\\tb\\nc"}), nullptr},
        {"everything",
         [](QTextCursor &c) {
             alignBlock(c, Qt::AlignHCenter);
             QTextCharFormat f = bold();
             f.setFontItalic(true);
             f.setFontUnderline(true);
             f.setFontFamilies({QStringLiteral("Times New Roman")});
             f.setFontPointSize(14);
             f.setForeground(QColor(Qt::red));
             c.insertText("Title", f);
             // Empty block and character formats keep the second paragraph from taking on the
             // centred title's formats.
             c.insertBlock(QTextBlockFormat(), QTextCharFormat());
             alignBlock(c, Qt::AlignLeft);
             bulletItems(c);
         },
         describe({"C [b i u Times New Roman 28 #ff0000]Title", "L [Arial 20]Pebbles:", "L* [Arial 20]round",
                   "L* [Arial 20]flat", "L [Arial 20]after"}),
         "<center>"},
        {"Windows-1252", [](QTextCursor &c) { c.insertText(QString::fromUtf8("Café costs £5 or €7")); },
         describe({"L [Arial 20]Café costs £5 or €7"}), "&euro;"},
        {"outside Windows-1252", [](QTextCursor &c) { c.insertText(QString::fromUtf8("Omega Ω end")); },
         describe({"L [Arial 20]Omega Ω end"}), "&Omega;"},
        {"beyond U+FFFF", [](QTextCursor &c) { c.insertText(QString::fromUtf8("clef 𝄞 end")); },
         describe({"L [Arial 20]clef 𝄞 end"}), nullptr},
        {"RTF's own signs", [](QTextCursor &c) { c.insertText("a\\b {c} d"); }, describe({"L [Arial 20]a\\b {c} d"}),
         nullptr},
    };
}

// Words as unrtf prints them in plain text: ASCII letters and digits only,
// since it shows characters outside its character set as "?".
QStringList asciiWords(const QString &text)
{
    QStringList words;
    // Built once and reused on every call.
    static const QRegularExpression notWord(QStringLiteral("[^A-Za-z0-9]"));
    // Splitting at U+2028 as well means a soft line break separates words just as whitespace does.
    for (QString word : text.split(QRegularExpression(QStringLiteral("[\\s\\x{2028}]+")), Qt::SkipEmptyParts)) {
        word.remove(notWord);
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

QString runUnrtf(const char *mode, const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("unrtf"), {QString::fromLatin1(mode), path});
    // Waits up to 10 seconds. If unrtf is missing, hangs or crashes, a marker text is returned
    // instead, which makes the word comparison fail with the error in view.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("<unrtf did not run: %1>").arg(process.errorString());
    // Latin-1 turns every output byte into one character; only ASCII words are compared
    // afterwards.
    return QString::fromLatin1(process.readAllStandardOutput());
}

// unrtf's text output begins with a banner ended by a dashed line.
QString unrtfBody(const QString &output)
{
    const qsizetype dashes = output.indexOf(QLatin1String("-----------------\n"));
    // 18 is the 17 dashes plus the newline, so the body starts right after that line. Without the
    // line, the whole output is used.
    return dashes < 0 ? output : output.mid(dashes + 18);
}

} // namespace

TEST(RtfRoundTrip, KeepsWhatTheEditorMakes)
{
    // For each case the model is taken from the editor, written and read back. The description
    // must match, the model must equal the first one, and writing it again must give the same
    // bytes.
    for (const RoundTripCase &c : cases()) {
        const auto document = editorDocument(c.build);
        const RtfDocument notes = RtfTextDocument::extract(*document);
        const QByteArray written = RtfWriter::write(notes);
        const RtfDocument back = RtfReader::read(written);
        EXPECT_EQ(Describe(back), c.expected) << c.what;
        EXPECT_EQ(back, notes) << c.what;
        EXPECT_EQ(RtfWriter::write(back), written) << c.what;

        // A fresh editor with the same default font is filled from the model read back, so runs in
        // the default font extract as before. Both its plain text and its model must match the
        // original.
        QTextDocument editor;
        editor.setDefaultFont(document->defaultFont());
        RtfTextDocument::fill(editor, back);
        EXPECT_EQ(editor.toPlainText(), document->toPlainText()) << c.what;
        EXPECT_EQ(RtfTextDocument::extract(editor), notes) << c.what;
    }
}

TEST(RtfRoundTrip, ReadsTheSameInUnrtf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const RoundTripCase &c : cases()) {
        const auto document = editorDocument(c.build);
        const RtfDocument notes = RtfTextDocument::extract(*document);
        // One file is reused for every case; Truncate drops what an earlier, longer case wrote.
        const QString path = dir.filePath(QStringLiteral("notes.rtf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(RtfWriter::write(notes));
        file.close();

        // unrtf's text body and the model's plain text must give the same ASCII words. The HTML
        // fragment is checked only for cases that give one.
        EXPECT_EQ(asciiWords(unrtfBody(runUnrtf("--text", path))), asciiWords(PlainText(notes))) << c.what;
        if (c.html) {
            EXPECT_TRUE(runUnrtf("--html", path).contains(QLatin1String(c.html))) << c.what << ": " << c.html;
        }
    }
}
