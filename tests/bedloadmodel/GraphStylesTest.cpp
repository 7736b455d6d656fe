/*
 * Checks the graph style records kept in files and SeriesStyles, which maps them to chart series.
 * A record holds style, size, point colour, series colour and kind; the kind chooses the series,
 * with 1 for the bars, 4 for the cumulative line and any other value for the Zingg points, while
 * the summary style is applied on its own. Writing, reading, applying and taking records back are
 * compared byte for byte with fixed blocks for each program, along with size limits, raw colour
 * values and the kind chosen for the graph shown.
 */
#include "bedloadmodel/GraphStyles.h"
#include "platform/BinStream.h"
#include "platform/WinColor.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Style, Size, PointColor, SeriesColor, Kind.
using Rec = TGraphStyleRec;

// clang-format off
const QByteArray GravelonInitialBlock = QByteArray::fromHex(
    "00000000" "64000000" "00000000" "ffff8000" "01000000"
    "01000000" "04000000" "00000000" "00000000" "04000000"
    "00000000" "04000000" "ff000000" "00000000" "08000000"
    "01000000" "04000000" "00000000" "00000000" "04000000");
// clang-format on

QByteArray Block(const SeriesStyles &styles, BedloadProgram program)
{
    // The whole style block as written for program.
    BinWriter writer;
    WriteGraphStyles(writer, styles, program);
    return writer.data();
}

QByteArray RecordBytes(const TGraphStyleRec &rec)
{
    BinWriter writer;
    WriteGraphStyleRec(writer, rec);
    return writer.data();
}

auto Fields(const SeriesStyle &s)
{
    // Fields are compared as tuples, so a failure prints every value.
    return std::make_tuple(int(s.PointerStyle), s.Size, s.PointColor, s.SeriesColor);
}

auto Fields(const TGraphStyleRec &r)
{
    return std::make_tuple(int(r.Kind), int(r.Style), r.Size, r.PointColor, r.SeriesColor);
}

} // namespace

TEST(GraphStyleRec, FieldsSitAtTheirOffsetsWithZeroPads)
{
    // Style and kind take one byte each, padded with zeros to four; size and colours are four
    // bytes, lowest first, so -2 is feffffff.
    const QByteArray bytes = RecordBytes(Rec{6, -2, 0x00123456, 0x80ABCDEF, 4});
    // clang-format off
    EXPECT_EQ(bytes.toHex(), QByteArray("06000000" "feffffff" "56341200" "efcdab80" "04000000"));
    // clang-format on
}

TEST(GraphStyleRec, PadsAreIgnoredWhenRead)
{
    // clang-format off
    BinReader reader(QByteArray::fromHex("07aabbcc" "05000000" "00ff0000" "ff000000" "08ddeeff"));
    // clang-format on
    const TGraphStyleRec rec = ReadGraphStyleRec(reader);
    // The pad bytes after style and kind are skipped, whatever they hold.
    EXPECT_EQ(Fields(rec), Fields(Rec{7, 5, 0x00FF00, 0xFF, 8}));
    EXPECT_TRUE(reader.atEnd());
}

TEST(GraphStyleRec, AShortRecordThrows)
{
    // 19 bytes, one short of a 20-byte record.
    BinReader reader(QByteArray(19, '\0'));
    EXPECT_THROW(ReadGraphStyleRec(reader), EFileFormat);
}

TEST(SeriesStyles, AFreshWindowWritesTheInitialBlock)
{
    SeriesStyles styles;
    EXPECT_EQ(Block(styles, BedloadProgram::Gravelon).toHex(), GravelonInitialBlock.toHex());
    // Siftwell writes only the first three records, 60 bytes, of the Gravelon block.
    EXPECT_EQ(Block(styles, BedloadProgram::Siftwell).toHex(), GravelonInitialBlock.left(60).toHex());
}

TEST(SeriesStyles, ApplyByKind)
{
    SeriesStyles styles;
    styles.ApplyGraphStyle(Rec{3, 50, 0x123456, 0x0000FF, 1});
    // Bars keep style 0 and point colour 0 whatever is given; only size and series colour are
    // taken.
    EXPECT_EQ(Fields(styles.Style(SeriesRole::Bars)), std::make_tuple(0, 50, 0u, 0x0000FFu));
    // Colours hold red in the low byte, so 0x0000FF shows red.
    EXPECT_EQ(WinColorToQColor(styles.Style(SeriesRole::Bars).SeriesColor), QColor(255, 0, 0));

    styles.ApplyGraphStyle(Rec{2, 7, 0x00FF00, 0xFF0000, 4});
    EXPECT_EQ(Fields(styles.Style(SeriesRole::Cumulative)), std::make_tuple(2, 7, 0x00FF00u, 0xFF0000u));

    // Every kind other than 1 and 4 goes to the Zingg points, whose series colour stays.
    for (uint8_t kind : {8, 0, 2, 255}) {
        SeriesStyles fresh;
        fresh.ApplyGraphStyle(Rec{6, 9, 0xABCDEF, 0x777777, kind});
        // The point colour is taken and the series colour stays 0.
        EXPECT_EQ(Fields(fresh.Style(SeriesRole::Zingg)), std::make_tuple(6, 9, 0xABCDEFu, 0u)) << int(kind);
        EXPECT_EQ(Fields(fresh.Style(SeriesRole::Cumulative)), Fields(SeriesStyles().Style(SeriesRole::Cumulative)));
        EXPECT_EQ(Fields(fresh.Style(SeriesRole::Bars)), Fields(SeriesStyles().Style(SeriesRole::Bars)));
    }

    // The summary style is taken whatever the record's kind.
    for (uint8_t kind : {1, 8}) {
        styles.ApplySummaryStyle(Rec{5, 3, 0x0000FF, 0x00FF00, kind});
        EXPECT_EQ(Fields(styles.Style(SeriesRole::Summary)), std::make_tuple(5, 3, 0x0000FFu, 0x00FF00u));
    }
}

TEST(SeriesStyles, TakingAfterApplyingGivesBackTheMeaningfulFields)
{
    SeriesStyles styles;
    styles.ApplyGraphStyle(Rec{3, 50, 0x123456, 0x0000FF, 1});
    styles.ApplyGraphStyle(Rec{2, 7, 0x00FF00, 0xFF0000, 4});
    styles.ApplyGraphStyle(Rec{7, 6, 0x00FF00, 0x777777, 8});
    styles.ApplySummaryStyle(Rec{5, 3, 0x0000FF, 0x00FF00, 8});
    // What bars and Zingg points ignore comes back as 0, and the summary record comes back with
    // kind 4 though 8 was applied.
    EXPECT_EQ(Fields(styles.TakeRecord(1)), Fields(Rec{0, 50, 0, 0x0000FF, 1}));
    EXPECT_EQ(Fields(styles.TakeRecord(4)), Fields(Rec{2, 7, 0x00FF00, 0xFF0000, 4}));
    EXPECT_EQ(Fields(styles.TakeRecord(8)), Fields(Rec{7, 6, 0x00FF00, 0, 8}));
    EXPECT_EQ(Fields(styles.TakeSummaryRecord()), Fields(Rec{5, 3, 0x0000FF, 0x00FF00, 4}));
}

TEST(SeriesStyles, ListenersHearWhichRoleChanged)
{
    SeriesStyles styles;
    std::vector<SeriesRole> heard;
    QObject::connect(&styles, &SeriesStyles::StyleChanged, [&](SeriesRole role) { heard.push_back(role); });
    styles.ApplyGraphStyle(Rec{0, 50, 0, 0, 1});
    // Kind 9, like any kind but 1 and 4, changes the Zingg role.
    styles.ApplyGraphStyle(Rec{0, 5, 0, 0, 9});
    styles.ApplySummaryStyle(Rec{0, 5, 0, 0, 1});
    EXPECT_EQ(heard, (std::vector<SeriesRole>{SeriesRole::Bars, SeriesRole::Zingg, SeriesRole::Summary}));
}

TEST(SeriesStyles, ASiftwellBlockInAnyOrderStylesEachSeriesByItsKind)
{
    BinWriter file;
    // Written in order 8, 1, 4; each record still styles the series of its kind, and the block
    // written back is in order 1, 4, 8.
    WriteGraphStyleRec(file, Rec{7, 6, 0x00FF00, 0, 8});
    WriteGraphStyleRec(file, Rec{0, 50, 0, 0x0000FF, 1});
    WriteGraphStyleRec(file, Rec{2, 5, 0, 0xFF0000, 4});
    BinReader reader(file.data());
    SeriesStyles styles;
    styles.ApplyGraphStyles(ReadGraphStyles(reader, BedloadProgram::Siftwell), BedloadProgram::Siftwell);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(Block(styles, BedloadProgram::Siftwell).toHex(),
              // clang-format off
              QByteArray("00000000" "32000000" "00000000" "ff000000" "01000000"
                         "02000000" "05000000" "00000000" "0000ff00" "04000000"
                         "07000000" "06000000" "00ff0000" "00000000" "08000000"));
    // clang-format on
}

TEST(SeriesStyles, GravelonsFourthRecordStylesTheSummaryLineWhateverItsKind)
{
    for (uint8_t kind : {1, 4, 8}) {
        SeriesStyles styles;
        // The first three records are the fresh ones, so the first 60 bytes match the initial
        // block.
        styles.ApplyGraphStyles({SeriesStyles().TakeRecord(1), SeriesStyles().TakeRecord(4),
                                 SeriesStyles().TakeRecord(8), Rec{2, 5, 0x0000FF, 0x00FF00, kind}},
                                BedloadProgram::Gravelon);
        EXPECT_EQ(Fields(styles.Style(SeriesRole::Summary)), std::make_tuple(2, 5, 0x0000FFu, 0x00FF00u));
        EXPECT_EQ(Block(styles, BedloadProgram::Gravelon).left(60), GravelonInitialBlock.left(60));
    }
}

TEST(SeriesStyles, SizesFromFilesAreHeldToTheDialogsRanges)
{
    // Line and point sizes are held to 2..10: -5, 0 and 1 become 2, and 11 and the largest int
    // become 10.
    const std::pair<int32_t, int32_t> points[] = {{-5, 2},  {0, 2},   {1, 2},          {2, 2},
                                                  {10, 10}, {11, 10}, {0x7FFFFFFF, 10}};
    for (auto [size, expected] : points) {
        SeriesStyles styles;
        styles.ApplyGraphStyle(Rec{0, size, 0, 0, 4});
        styles.ApplyGraphStyle(Rec{0, size, 0, 0, 8});
        styles.ApplySummaryStyle(Rec{0, size, 0, 0, 4});
        EXPECT_EQ(styles.Style(SeriesRole::Cumulative).Size, expected) << size;
        EXPECT_EQ(styles.Style(SeriesRole::Zingg).Size, expected) << size;
        EXPECT_EQ(styles.Style(SeriesRole::Summary).Size, expected) << size;
    }
    // Bar sizes are held to 0..100.
    const std::pair<int32_t, int32_t> bars[] = {{-1, 0}, {0, 0}, {100, 100}, {101, 100}};
    for (auto [size, expected] : bars) {
        SeriesStyles styles;
        styles.ApplyGraphStyle(Rec{0, size, 0, 0, 1});
        EXPECT_EQ(styles.Style(SeriesRole::Bars).Size, expected) << size;
    }
    SeriesStyles styles;
    styles.ApplyGraphStyle(Rec{9, 4, 0, 0, 8});
    // The pointer style is not limited: 9 stays 9.
    EXPECT_EQ(styles.Style(SeriesRole::Zingg).PointerStyle, 9);
}

TEST(SeriesStyles, ColoursKeepTheirRawValues)
{
    EXPECT_EQ(WinColorToQColor(0x0000FF), QColor(255, 0, 0));
    // 0x80FFFF gives red 255, green 255, blue 128.
    EXPECT_EQ(WinColorToQColor(0x80FFFF), QColor(255, 255, 128));
    EXPECT_EQ(WinColorToQColor(0xFF0000), QColor(0, 0, 255));
    SeriesStyles styles;
    styles.ApplyGraphStyle(Rec{1, 4, 0x80000005, 0xFF0000FF, 4});
    // High bytes are kept as given, and only the low three bytes make the colour, so 0xFF0000FF
    // still shows red.
    EXPECT_EQ(styles.TakeRecord(4).PointColor, 0x80000005u);
    EXPECT_EQ(styles.TakeRecord(4).SeriesColor, 0xFF0000FFu);
    EXPECT_EQ(WinColorToQColor(styles.Style(SeriesRole::Cumulative).SeriesColor), QColor(255, 0, 0));
}

TEST(FormatGraphKind, ChoosesTheRecordOfTheGraphShown)
{
    struct Case {
        BedloadProgram program;
        GraphToggles toggles;
        uint8_t kind;
    };
    // Toggles are hidden, distribution down, cumulative down. Siftwell ignores hidden and gives 8
    // when neither graph is down; Gravelon gives 8 when hidden and 4 when neither is down.
    const Case cases[] = {
        {BedloadProgram::Siftwell, {false, true, false}, 1},
        {BedloadProgram::Siftwell, {false, false, true}, 4},
        {BedloadProgram::Siftwell, {false, false, false}, 8},
        {BedloadProgram::Siftwell, {true, true, false}, 1}, // Siftwell has no hidden toggles
        {BedloadProgram::Gravelon, {true, true, false}, 8},
        {BedloadProgram::Gravelon, {false, true, false}, 1},
        {BedloadProgram::Gravelon, {false, false, true}, 4},
        {BedloadProgram::Gravelon, {false, false, false}, 4},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatGraphKind(c.program, c.toggles), c.kind)
            << int(c.program) << c.toggles.hidden << c.toggles.distributionDown << c.toggles.cumulativeDown;
}
