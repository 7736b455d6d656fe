/*
 * Checks that RtfReader::read turns RTF bytes into paragraphs and runs, compared through the
 * Describe and PlainText helpers of the test support. Whole fixture files, one from a rich edit
 * control and one from a word processor, are compared line by line. Small bodies are wrapped in a
 * minimal header by read and run as labelled tables through expectReads. Further tests cover input
 * that is not RTF at all, every truncation of a fixture, and malformed or deeply nested input,
 * where only the surviving text is compared.
 */
#include "platform/RtfReader.h"
#include "tests/rtf/RtfTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A body without a font table: runs have no family and the descriptions stay short.
QStringList read(const char *body)
{
    // The body goes between "{\\rtf1\\ansi " and "}", so read("\\qj a") parses "{\\rtf1\\ansi \\qj
    // a}".
    return Describe(RtfReader::read(QByteArray("{\\rtf1\\ansi ") + body + "}"));
}

// Expectations are UTF-8 literals, turned into QStrings so that non-ASCII characters compare equal
// with the descriptions.
QStringList lines(std::initializer_list<const char *> expected)
{
    QStringList out;
    for (const char *line : expected)
        out << QString::fromUtf8(line);
    return out;
}

// One row of a case table: what labels a failure, body is the RTF content, and expected holds one
// description per paragraph.
struct ReaderCase {
    const char *what;
    const char *body;
    std::initializer_list<const char *> expected;
};

// The header goes before each body inside the wrapper, so a shared font table need not be
// repeated. EXPECT lets every case run even after one fails.
void expectReads(std::initializer_list<ReaderCase> cases, const QByteArray &header = QByteArray())
{
    for (const ReaderCase &c : cases)
        EXPECT_EQ(read((header + c.body).constData()), lines(c.expected)) << c.what;
}

} // namespace

TEST(RtfReader, ReadsRichEditNotes)
{
    // Each description starts with an alignment letter, a star for a bullet item, and the
    // first-line and left indents. Each run's attributes follow in brackets before its text. Sizes
    // are in half points, so 20 means 10 points.
    EXPECT_EQ(Describe(RtfReader::read(RtfFixture("richedit.rtf"))),
              lines({
                  "L [Arial 20]Site notes:  [b Arial 20]bold [Arial 20],  [i Arial 20]italic [Arial 20] and "
                  " [u Arial 20]underlined [Arial 20] words.",
                  "C [Arial 28 #ff0000]Centred red heading",
                  "R [Tahoma 20]Right, in Tahoma",
                  "L* fi-24 li48 [Arial 20]First pebble",
                  "L* fi-24 li48 [Arial 20]Second  [Arial 20 #000080]pebble",
                  "L fi32 [Arial 20]Café · € and €zero and — two",
                  "L fi32 [Arial 20]Tab\\there\\nnext line",
              }));
}

// Word-processor output: styles, document information, list tables, fields,
// pictures, objects, binary data and headers are all skipped; the field's
// result text stays, numbered list items keep their numbers.
TEST(RtfReader, ReadsWordProcessorOutput)
{
    const RtfDocument document = RtfReader::read(RtfFixture("wordprocessor.rtf"));
    EXPECT_EQ(Describe(document),
              lines({
                  "J [b Calibri 22]Gravel bar [Calibri 22] at the bend, see  [u Calibri 22 #0000ff]the river page "
                  "[Calibri 22].",
                  "L* fi-24 li48 [Calibri 22]Rounded pebbles",
                  "L* fi-24 li48 [i Calibri 22]Angular pebbles",
                  "L fi-24 li48 [Calibri 22]1.\\tMeasure the a axis",
                  "L fi-24 li48 [Calibri 22]2.\\tMeasure the b axis",
                  "C [Calibri 22]Photo:  end.",
                  "L [Calibri 22]Data after shown.",
              }));
    const QString text = PlainText(document);
    // Words that appear only in the skipped parts of the file must be absent from the plain text.
    for (const char *hidden : {"Header", "Hidden Author", "Field trip", "HYPERLINK", "passwd", "8950", "0100", "Paint"})
        EXPECT_FALSE(text.contains(QLatin1String(hidden))) << hidden;
}

TEST(RtfReader, FollowsCharacterAndParagraphState)
{
    // Indents are divided by 15 and rounded: \fi300 gives fi20, \fi-22 gives fi-1 (from -1.47),
    // and \li23 gives li2 (from 1.53). Only \pard resets the paragraph; \par keeps its alignment.
    // Colour index 0 is automatic unless the table starts without an empty entry, and an index
    // past the table gives no colour. \plain returns to the \deff font, and an unknown font number
    // leaves the font as it was.
    expectReads({
        {"groups restore", "a{\\b b{\\i c}d}e", {"L []a [b]b [b i]c [b]d []e"}},
        {"plain resets", "\\b\\i\\ul\\fs40 x\\plain y", {"L [b i u 40]x []y"}},
        {"pard resets", "\\qc\\fi300\\li600 a\\par\\pard b", {"C fi20 li40 []a", "L []b"}},
        {"paragraph state is kept", "\\qr a\\par b", {"R []a", "R []b"}},
        {"underline variants", "\\uldb a\\ulnone b\\ulwave c\\ul0 d\\ulc5 e", {"L [u]a []b [u]c []de"}},
        {"default size", "a\\fs30 b\\fs c", {"L []a [30]b []c"}},
        {"indents round", "\\fi-22\\li23 a", {"L fi-1 li2 []a"}},
        {"numbers clamp", "\\fs99999\\fi-99999\\li99999 a", {"L fi-2112 li2112 [3276]a"}},
        {"justify", "\\qj a", {"J []a"}},
        {"hidden text", "a\\v hidden\\v0 b", {"L []ab"}},
        {"colour table", "{\\colortbl;\\red1\\green2\\blue3;}\\cf1 a\\cf0 b\\cf9 c", {"L [#010203]a []bc"}},
        {"colour table without automatic", "{\\colortbl\\red255\\green0\\blue0;}\\cf0 a", {"L [#ff0000]a"}},
        {"font table without groups", "{\\fonttbl\\f0\\fswiss Arial;\\f1\\froman Times;}\\f1 a", {"L [Times]a"}},
        {"default font", "\\deff1{\\fonttbl{\\f0 A;}{\\f1 B;}}x\\f0 y\\plain z\\f7 w", {"L [B]x [A]y [B]zw"}},
    });
}

TEST(RtfReader, ReadsCharactersAndBreaks)
{
    expectReads({
        {"escapes", "\\\\\\{\\}", {"L []\\{}"}},
        {"Windows-1252", "\\'e9\\'80\\'9f", {"L []é€Ÿ"}},
        {"broken hex escape", "\\'zq", {"L []zq"}},
        {"specials",
         "\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\~\\_\\-x",
         {"L []—–•‘’“”\u00a0\u2011x"}},
        {"unicode and fallbacks", "\\u8364?{\\uc0\\u937}{\\uc2\\u946 xyz}\\u-10179?\\u-8704?", {"L []€Ωβz😀"}},
        {"fallback counts escapes and words", "{\\uc2\\u937\\'4f\\b x}", {"L []Ωx"}},
        {"fallback ends with its group", "{\\uc3\\u937}x", {"L []Ωx"}},
        {"lone surrogates", "\\u-10179?a\\u-8704?b", {"L []\ufffda\ufffdb"}},
        {"out of range", "\\u70000?a\\u-1?", {"L []\ufffda\uffff"}},
        {"tab, line, paragraph", "a\\tab b\\line c\\par d", {"L []a\\tb\\nc", "L []d"}},
        {"page and section end a paragraph once", "d\\page e\\sect\\sect f", {"L []d", "L []e", "L []f"}},
        {"backslash before a line end", "a\\\r\nb", {"L []a", "L []b"}},
        {"table cells", "\\trowd\\cellx100\\cellx200 \\intbl a\\cell b\\cell\\row c", {"L []a\\tb\\t", "L []c"}},
        {"empty paragraphs stay", "a\\par\\par b\\par", {"L []a", "L", "L []b"}},
        {"control characters", "a\x01\x7f b", {"L []a\x7f b"}},
    });
}

TEST(RtfReader, SkipsWhatTheNotesDoNotShow)
{
    // \bin4 takes the next four bytes, here "}{\b", as data, so the braces among them neither
    // close nor open a group and only a and c remain. Field instructions are skipped with or
    // without the star, and the result text is kept.
    expectReads({
        {"destinations",
         "{\\*\\unknown x}{\\stylesheet y}{\\info z}a{\\header h}{\\footer f}{\\pict 0102}b",
         {"L []ab"}},
        {"field instruction", "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}", {"L []link"}},
        {"unstarred instruction", "{\\field{\\fldinst INCLUDETEXT \"y\"}{\\fldrslt z}}", {"L []z"}},
        {"binary data", "a\\bin4 }{\\bc", {"L []ac"}},
        {"objects", "{\\object\\objemb{\\*\\objdata 01}{\\result {\\pict 02}}}x", {"L []x"}},
    });
}

TEST(RtfReader, TellsBulletsFromNumbers)
{
    // Fonts 1 and 2 use character set 2 and font 3 does not; this header goes before every body
    // below.
    const char *fonts = "{\\fonttbl{\\f1\\fcharset2 Symbol;}{\\f2\\fcharset2 Wingdings;}{\\f3 Times;}}";
    // A \pn definition with \pnlvlblt marks bullets, while \pnlvlbody with \pndec does not. In a
    // \listtext, the \'a7 that counts as a bullet under font 2 stays a "§" character under Times,
    // and a number such as "3." stays as text.
    expectReads(
        {
            {"numbering definition",
             "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'B7}}a\\par{\\pntext\\f1\\'B7\\tab}"
             "b\\par\\pard c",
             {"L* []a", "L* []b", "L []c"}},
            {"bullet signs",
             "\\f3{\\listtext \\u8226?\\tab}a\\par{\\listtext o\\tab}b\\par{\\listtext\\f2 "
             "\\'a7\\tab}c\\par{\\listtext\\f1 \\'b7\\tab}d",
             {"L* [Times]a", "L* [Times]b", "L* [Times]c", "L* [Times]d"}},
            {"numbers and section signs stay text",
             "\\f3{\\listtext 3.\\tab}a\\par{\\listtext \\'a7\\tab}b",
             {"L [Times]3.\\ta", "L [Times]§\\tb"}},
            {"numbered definition", "\\pard{\\*\\pn\\pnlvlbody\\pndec}a", {"L []a"}},
        },
        fonts);
}

TEST(RtfReader, ReadsPlainTextLikeARichEditControl)
{
    // Input that does not start with "{\rtf" after any whitespace is read as plain text. In that
    // case \r\n, \n and \r each end a line, and a later "{\rtf" stays literal. Empty input gives
    // no paragraphs. Spaces, a line end and a tab before "{\rtf1" still leave the input read as
    // RTF.
    EXPECT_EQ(Describe(RtfReader::read("  plain\r\nnot {\\rtf\n\xe9t\xe9\tx\ry")),
              lines({"L []  plain", "L []not {\\rtf", "L []été\\tx", "L []y"}));
    EXPECT_TRUE(RtfReader::read(QByteArray()).paragraphs.isEmpty());
    EXPECT_EQ(Describe(RtfReader::read(" \r\n\t{\\rtf1 x}")), lines({"L []x"}));
}

// Damaged input ends in a document, never in a crash, a throw or a huge
// allocation, and keeps the text that was there.
TEST(RtfReader, KeepsTheTextOfEveryTruncation)
{
    const QByteArray whole = RtfFixture("richedit.rtf");
    ASSERT_FALSE(whole.isEmpty());
    const QString full = PlainText(RtfReader::read(whole));
    // Shorter prefixes are not RTF, so cutting starts at 5 bytes. The text of every cut, less its
    // last character, must begin the whole file's text, so no cut can add or change any earlier
    // text.
    for (qsizetype n = 5; n <= whole.size(); ++n) { // from "{\\rtf" on
        QString text = PlainText(RtfReader::read(whole.left(n)));
        text.chop(1); // the last character may come from a cut escape
        ASSERT_TRUE(full.startsWith(text)) << "cut at " << n << ": " << text.toStdString();
    }
}

TEST(RtfReader, SurvivesMalformedInput)
{
    // The text nested 100000 groups deep is not expected back, but the text before and after the
    // nesting is. Input that ends inside open groups keeps what came before them.
    const QByteArray deep = QByteArray("{\\rtf1 a") + QByteArray(100000, '{') + "deep" + QByteArray(100000, '}') + "b}";
    EXPECT_EQ(PlainText(RtfReader::read(deep)), QStringLiteral("ab"));

    const QByteArray justOpen = QByteArray("{\\rtf1 a") + QByteArray(100000, '{');
    EXPECT_EQ(PlainText(RtfReader::read(justOpen)), QStringLiteral("a"));

    const struct {
        QByteArray input;
        const char *expected;
    } cases[] = {
        {"{\\rtf1 a}}} b}", "a b"},
        {"{\\rtf1 }}{\\b x", "x"},
        {"{\\rtf1 keep\\bin999999999 abc}", "keep"},
        {"{\\rtf1 keep\\bin-5 abc}", "keepabc"},
        {QByteArray("{\\rtf1 a\\") + QByteArray(10000, 'x') + " b}", "ab"},
        {QByteArray("{\\rtf1 \\fs") + QByteArray(40, '9') + " big\\fi-" + QByteArray(40, '9') + " x\\u"
             + QByteArray(40, '9') + " ?y}",
         "bigx\xef\xbf\xbdy"},
        {QByteArray("{\\rtf1 a\0b\\'00c}", 15), "abc"},
        {"{\\rtf1 \\u-10179", "\xef\xbf\xbd"},
        {"{\\rtf1 a\\", "a"},
        {"{\\rtf1 a\\'", "a"},
        {"{\\rtf1 a\\'4", "a"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PlainText(RtfReader::read(c.input)), QString::fromUtf8(c.expected)) << c.input.left(60).toStdString();

    const RtfDocument clamped = RtfReader::read(QByteArray("{\\rtf1 \\fs") + QByteArray(40, '9') + " x}");
    ASSERT_EQ(clamped.paragraphs.size(), 1);
    // A 40-digit \fs is clamped to kRtfMaxHalfPoints rather than overflowing.
    EXPECT_EQ(clamped.paragraphs[0].runs[0].format.halfPoints, kRtfMaxHalfPoints);
}
