/*
 * Pins the exact bytes RtfWriter produces for a hand-built document of three paragraphs, then
 * reads those bytes back with RtfReader and expects the same document. A second test pins the
 * output for a document with no paragraphs. The format helper builds character formats that set
 * only a family and a half-point size.
 */
#include "platform/RtfWriter.h"
#include "platform/RtfReader.h"
#include "tests/rtf/RtfTestSupport.h"

#include <gtest/gtest.h>

namespace {

RtfCharFormat format(const char *family, int halfPoints)
{
    RtfCharFormat f;
    f.family = QLatin1String(family);
    f.halfPoints = halfPoints;
    return f;
}

} // namespace

// The stored form, pinned: the header tables, paragraph properties, the
// bullet as rich-edit controls write it, attributes written only when they
// change, and every way a character is escaped.
TEST(RtfWriter, WritesRichEditForm)
{
    RtfDocument document;
    RtfParagraph centred;
    centred.alignment = RtfAlignment::Centre;
    RtfCharFormat bold = format("Arial", 20);
    bold.bold = true;
    centred.append(QStringLiteral("Bold"), bold);
    centred.append(QString::fromUtf8(" {x}\\ é€Ω😀\tT") + QChar(QChar::LineSeparator) + "n\x01", format("Arial", 20));
    RtfParagraph bullet;
    bullet.bullet = true;
    bullet.firstIndentPx = -24;
    bullet.leftIndentPx = 48;
    RtfCharFormat red = format("Times", 24);
    red.colour = qRgb(255, 0, 0);
    bullet.append(QStringLiteral("item"), red);
    RtfParagraph empty;
    empty.alignment = RtfAlignment::Right;
    document.paragraphs = {centred, bullet, empty};

    // In these bytes, \b0 starts the second run because only bold changes. The font table lists
    // Arial and Times, then Symbol for the bullet glyph. The colour table's first entry is empty,
    // so red is \cf1. The indents -24 and 48 px are written as -360 and 720 twips. The two spaces
    // after \b0 are the control word's delimiter followed by the run's own leading space.
    const QByteArray expected =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Times;}"
        "{\\f2\\fnil\\fcharset2 Symbol;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
        "\\viewkind4\\uc1\\pard\\qc\\b\\f0\\fs20 Bold\\b0  \\{x\\}\\\\ \\'e9\\'80\\u937?\\u-10179?\\u-8704?\\tab "
        "T\\line n\\par\r\n"
        "\\pard{\\pntext\\f2\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb\\'B7}}\\fi-"
        "360\\li720\\f1\\fs24\\cf1 item\\par\r\n"
        "\\pard\\qr\\par\r\n"
        "}";
    const QByteArray written = RtfWriter::write(document);
    EXPECT_EQ(written.toStdString(), expected.toStdString());

    document.paragraphs[0].runs[1].text.chop(1); // the control character is not stored
    EXPECT_EQ(RtfReader::read(written), document);
}

TEST(RtfWriter, WritesAWholeDocumentForNoParagraphs)
{
    const QByteArray written = RtfWriter::write(RtfDocument());
    // An empty document still gets a font table, with no colour table and no \pard. It reads back
    // as zero paragraphs.
    EXPECT_EQ(written, QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl}\r\n\\viewkind4\\uc1}"));
    EXPECT_TRUE(RtfReader::read(written).paragraphs.isEmpty());
}
