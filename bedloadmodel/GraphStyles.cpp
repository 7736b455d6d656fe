/*
 * Keeps one window's four series styles and moves them to and from the 20-byte style records of
 * the project files. Writing takes one record per series from the current styles. Reading only
 * collects the whole block; ApplyGraphStyles later restyles each series through Set, which emits
 * StyleChanged for the charts. Point sizes and bar widths that come from a record are clamped to
 * the dialog's ranges.
 */
#include "bedloadmodel/GraphStyles.h"

#include "platform/BinStream.h"

#include <algorithm>

namespace {

// Gravelon's block carries one record per role; Siftwell's leaves out the summary.
constexpr int RoleCount = 4;

int index(SeriesRole role)
{
    return static_cast<int>(role);
}

// Style and Kind are each followed by three pad bytes, so 1+3+4+4+4+1+3 makes the record's 20
// bytes.
void skipPad(BinReader &reader)
{
    reader.readBlock(3);
}

void writePad(BinWriter &writer)
{
    for (int i = 0; i < 3; ++i)
        writer.writeByte(0);
}

// A size read as 50 becomes 10 and one of 0 becomes 2, so no record can give a marker size the
// dialog does not offer.
SeriesStyle pointStyle(const TGraphStyleRec &rec, uint32_t seriesColor)
{
    return {rec.Style, std::clamp(rec.Size, MinPointSize, MaxPointSize), rec.PointColor, seriesColor};
}

// A bars record leaves Style and PointColor at 0, since those fields mean nothing for bars.
TGraphStyleRec recordOf(const SeriesStyle &style, uint8_t kind)
{
    TGraphStyleRec rec;
    rec.Kind = kind;
    rec.Size = style.Size;
    rec.SeriesColor = style.SeriesColor;
    if (kind != StyleKindBars) {
        rec.Style = style.PointerStyle;
        rec.PointColor = style.PointColor;
    }
    return rec;
}

} // namespace

TGraphStyleRec ReadGraphStyleRec(BinReader &reader)
{
    TGraphStyleRec rec;
    rec.Style = reader.readByte();
    skipPad(reader);
    rec.Size = reader.readInt32();
    rec.PointColor = reader.readUInt32();
    rec.SeriesColor = reader.readUInt32();
    rec.Kind = reader.readByte();
    skipPad(reader);
    return rec;
}

void WriteGraphStyleRec(BinWriter &writer, const TGraphStyleRec &rec)
{
    writer.writeByte(rec.Style);
    writePad(writer);
    writer.writeInt32(rec.Size);
    writer.writeUInt32(rec.PointColor);
    writer.writeUInt32(rec.SeriesColor);
    writer.writeByte(rec.Kind);
    writePad(writer);
}

// The styles of a fresh window: pale yellow bars at full width, black circles
// on black lines, red squares on the Zingg diagram, every point 4 pixels.
SeriesStyles::SeriesStyles(QObject *parent) : QObject(parent)
{
    constexpr uint8_t square = 0;
    constexpr uint8_t circle = 1;
    styles_[index(SeriesRole::Bars)] = {square, MaxBarWidth, 0, 0x80FFFF};
    styles_[index(SeriesRole::Cumulative)] = {circle, 4, 0x000000, 0x000000};
    styles_[index(SeriesRole::Zingg)] = {square, 4, 0x0000FF, 0x000000};
    styles_[index(SeriesRole::Summary)] = {circle, 4, 0x000000, 0x000000};
}

const SeriesStyle &SeriesStyles::Style(SeriesRole role) const
{
    return styles_[index(role)];
}

TGraphStyleRec SeriesStyles::TakeRecord(uint8_t kind) const
{
    switch (kind) {
    case StyleKindBars: return recordOf(Style(SeriesRole::Bars), StyleKindBars);
    case StyleKindLine: return recordOf(Style(SeriesRole::Cumulative), StyleKindLine);
    default: return recordOf(Style(SeriesRole::Zingg), StyleKindPoints);
    }
}

TGraphStyleRec SeriesStyles::TakeSummaryRecord() const
{
    return recordOf(Style(SeriesRole::Summary), StyleKindLine);
}

std::vector<TGraphStyleRec> SeriesStyles::TakeRecords(BedloadProgram program) const
{
    // The order matters: ApplyGraphStyles treats Gravelon's fourth record as the summary line
    // because of its place.
    std::vector<TGraphStyleRec> records = {TakeRecord(StyleKindBars), TakeRecord(StyleKindLine),
                                           TakeRecord(StyleKindPoints)};
    if (program == BedloadProgram::Gravelon)
        records.push_back(TakeSummaryRecord());
    return records;
}

void SeriesStyles::ApplyGraphStyle(const TGraphStyleRec &rec)
{
    switch (rec.Kind) {
    case StyleKindBars: {
        // Only the colour and the width come from a bars record; the bars keep their pointer style
        // and point colour.
        SeriesStyle bars = Style(SeriesRole::Bars);
        bars.SeriesColor = rec.SeriesColor;
        bars.Size = std::clamp(rec.Size, MinBarWidth, MaxBarWidth);
        Set(SeriesRole::Bars, bars);
        break;
    }
    case StyleKindLine: Set(SeriesRole::Cumulative, pointStyle(rec, rec.SeriesColor)); break;
    default:
        // The Zingg points have no line; their series colour stays.
        Set(SeriesRole::Zingg, pointStyle(rec, Style(SeriesRole::Zingg).SeriesColor));
        break;
    }
}

void SeriesStyles::ApplySummaryStyle(const TGraphStyleRec &rec)
{
    Set(SeriesRole::Summary, pointStyle(rec, rec.SeriesColor));
}

void SeriesStyles::ApplyGraphStyles(const std::vector<TGraphStyleRec> &records, BedloadProgram program)
{
    for (size_t i = 0; i < records.size(); ++i) {
        // The summary record is written with kind 4, so dispatching it by its kind would restyle
        // the cumulative line; its place decides instead.
        if (program == BedloadProgram::Gravelon && i == 3)
            ApplySummaryStyle(records[i]);
        else
            ApplyGraphStyle(records[i]);
    }
}

void SeriesStyles::Set(SeriesRole role, const SeriesStyle &style)
{
    // Each apply emits the signal, even when the style has not changed.
    styles_[index(role)] = style;
    emit StyleChanged(role);
}

int GraphStyleCount(BedloadProgram program)
{
    return program == BedloadProgram::Gravelon ? RoleCount : RoleCount - 1;
}

void WriteGraphStyles(BinWriter &writer, const SeriesStyles &styles, BedloadProgram program)
{
    for (const TGraphStyleRec &rec : styles.TakeRecords(program))
        WriteGraphStyleRec(writer, rec);
}

std::vector<TGraphStyleRec> ReadGraphStyles(BinReader &reader, BedloadProgram program)
{
    std::vector<TGraphStyleRec> records;
    // Gravelon reads four records (80 bytes) and Siftwell reads three (60).
    for (int i = 0; i < GraphStyleCount(program); ++i)
        records.push_back(ReadGraphStyleRec(reader));
    return records;
}

// Picks the record that "Format graph" edits. In Siftwell, distribution down gives the bars,
// otherwise cumulative down gives the line, otherwise the Zingg points. In Gravelon, the hidden
// toggle gives the points first, then distribution down gives the bars, otherwise the line;
// cumulativeDown plays no part there.
uint8_t FormatGraphKind(BedloadProgram program, const GraphToggles &toggles)
{
    if (program == BedloadProgram::Siftwell) {
        if (toggles.distributionDown)
            return StyleKindBars;
        return toggles.cumulativeDown ? StyleKindLine : StyleKindPoints;
    }
    if (toggles.hidden)
        return StyleKindPoints;
    return toggles.distributionDown ? StyleKindBars : StyleKindLine;
}
