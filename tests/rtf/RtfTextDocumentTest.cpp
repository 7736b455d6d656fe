/*
 * Tests the bridge between the RtfDocument model and a QTextDocument. RtfCodec::read loads fixture
 * bytes into an editor document, RtfTextDocument::extract reads an editor document back into the
 * model, and RtfCodec::write serialises it. The checks compare block, list and character formats
 * in the editor with what the fixture holds. They also check that going through the editor gives
 * the same result as calling RtfReader and RtfWriter directly.
 */
#include "platform/RtfTextDocument.h"
#include "platform/RtfCodec.h"
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "tests/rtf/RtfTestSupport.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

namespace {

// The format of the character after the first occurrence of the text in the block.
QTextCharFormat formatAt(const QTextBlock &block, const char *text)
{
    QTextCursor cursor(block);
    // The +1 puts the cursor just after the first character of the match, because charFormat
    // reports the character before the cursor. If the text is not found, indexOf gives -1 and the
    // cursor lands at the block's start.
    cursor.setPosition(block.position() + block.text().indexOf(QLatin1String(text)) + 1);
    return cursor.charFormat();
}

} // namespace

TEST(RtfTextDocument, LaysTheNotesOutForTheEditor)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("the previous site's notes"));
    // Plain text is set first so the test can show that loading the notes replaces it without
    // leaving an undo step.
    RtfCodec::read(RtfFixture("richedit.rtf"), document);
    EXPECT_FALSE(document.isUndoAvailable()); // loading notes is not an edit

    // Seven blocks: the first holds the bold run, the second is centred, blocks 3 and 4 share one
    // disc list, and block 5 is back outside the list.
    ASSERT_EQ(document.blockCount(), 7);
    const QTextBlock first = document.firstBlock();
    const QTextBlock centred = first.next();
    const QTextBlock bullet1 = document.findBlockByNumber(3);
    const QTextBlock bullet2 = document.findBlockByNumber(4);
    EXPECT_EQ(centred.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(formatAt(centred, "red").foreground().color(), QColor(255, 0, 0));
    ASSERT_NE(bullet1.textList(), nullptr);
    EXPECT_EQ(bullet1.textList(), bullet2.textList());
    EXPECT_EQ(bullet1.textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(document.findBlockByNumber(5).textList(), nullptr);
    // The indents are in pixels. The writer test shows how -24 and 48 px are stored: \fi-360 and
    // \li720 twips, at 15 twips per pixel.
    EXPECT_EQ(bullet1.blockFormat().textIndent(), -24);
    EXPECT_EQ(bullet1.blockFormat().leftMargin(), 48);

    const QTextCharFormat bold = formatAt(first, "bold");
    EXPECT_EQ(bold.fontWeight(), QFont::Bold);
    EXPECT_EQ(bold.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    EXPECT_EQ(bold.fontPointSize(), 10.0);
    EXPECT_NE(formatAt(first, "notes").fontWeight(), QFont::Bold);
}

// What the reader finds comes back out of the editor unchanged.
TEST(RtfTextDocument, KeepsTheFixturesThroughTheEditor)
{
    for (const char *fixture : {"richedit.rtf", "wordprocessor.rtf"}) {
        const QByteArray bytes = RtfFixture(fixture);
        QTextDocument document;
        RtfCodec::read(bytes, document);
        // Both comparisons run for each fixture, and the fixture's name tags any failure.
        EXPECT_EQ(RtfTextDocument::extract(document), RtfReader::read(bytes)) << fixture;
        EXPECT_EQ(RtfCodec::write(document), RtfWriter::write(RtfReader::read(bytes))) << fixture;
    }
}

// Sizes set in pixels convert at 96 dpi with halves to even; the family is
// the one the format names, not the face that stands in for it.
TEST(RtfTextDocument, TakesSizesAndFamiliesAsTheFormatHoldsThem)
{
    // At 96 dpi a pixel is 0.75 pt, which is 1.5 half-points. 11 px gives 16.5 and rounds to 16;
    // 13 gives 19.5 and rounds to 20; 15 gives 22.5 and rounds to 22; 17 gives 25.5 and rounds to
    // 26; 16 gives exactly 24. Halves round to the even neighbour.
    const struct {
        int pixels;
        int halfPoints;
    } sizes[] = {{11, 16}, {13, 20}, {15, 22}, {17, 26}, {16, 24}};
    for (const auto &s : sizes) {
        QTextDocument document;
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(s.pixels);
        document.setDefaultFont(font);
        document.setPlainText(QStringLiteral("x"));
        const RtfDocument notes = RtfTextDocument::extract(document);
        ASSERT_EQ(notes.paragraphs.size(), 1);
        EXPECT_EQ(notes.paragraphs[0].runs[0].format.halfPoints, s.halfPoints) << s.pixels << " px";
        EXPECT_EQ(notes.paragraphs[0].runs[0].format.family, QStringLiteral("Arial"));
    }
}

TEST(RtfTextDocument, KeepsTheNumbersOfAPastedNumberedList)
{
    QTextDocument document;
    document.setHtml(QStringLiteral("<ol><li>first</li><li>second</li></ol>"));
    const RtfDocument notes = RtfTextDocument::extract(document);
    // A numbered list comes out as its numbers written into the text, each followed by a tab, and
    // not as bulleted paragraphs.
    EXPECT_EQ(PlainText(notes), QStringLiteral("1.\tfirst\n2.\tsecond"));
    for (const RtfParagraph &p : notes.paragraphs)
        EXPECT_FALSE(p.bullet);
}
