#pragma once
// How the bedload graphs' series look: the bars of the distribution graph, the
// cumulative line, the Zingg points and the summary line. One 20-byte record
// carries a series' style between the window, the graph-style dialog and the
// project files; SeriesStyles is the style state of one window, which the
// charts and the print previews read by role.
#include <QObject>

#include <cstdint>
#include <vector>

class BinReader;
class BinWriter;

// The record kinds: also the site chart's mode numbers.
enum TGraphStyleKind : uint8_t {
    StyleKindBars = 1,
    StyleKindLine = 4,
    StyleKindPoints = 8,
};

struct TGraphStyleRec {
    static constexpr int Bytes = 20;

    uint8_t Style = 0;        // a TPointStyle; no meaning for bars
    int32_t Size = 0;         // pointer size in pixels, or bar width in percent
    uint32_t PointColor = 0;  // 0x00BBGGRR fill of the points; no meaning for bars
    uint32_t SeriesColor = 0; // 0x00BBGGRR line or bar colour
    uint8_t Kind = 0;         // a TGraphStyleKind
};

// Field by field; the pad bytes are written as zeros and skipped when read.
TGraphStyleRec ReadGraphStyleRec(BinReader &reader);
void WriteGraphStyleRec(BinWriter &writer, const TGraphStyleRec &rec);

enum class BedloadProgram { Gravelon, Siftwell };

enum class SeriesRole {
    Bars,       // distribution graph
    Cumulative, // cumulative frequency line
    Zingg,      // Zingg diagram points
    Summary,    // summary line
};

struct SeriesStyle {
    uint8_t PointerStyle = 0;
    int32_t Size = 0;         // pointer size, or bar width in percent
    uint32_t PointColor = 0;  // raw, as read or chosen
    uint32_t SeriesColor = 0; // raw, as read or chosen
};

// Sizes a record may give its series: a point size sizes a marker image, so a
// value from a file is held to what the dialog offers.
constexpr int32_t MinPointSize = 2;
constexpr int32_t MaxPointSize = 10;
constexpr int32_t MinBarWidth = 0;
constexpr int32_t MaxBarWidth = 100;

class SeriesStyles : public QObject {
    Q_OBJECT
public:
    explicit SeriesStyles(QObject *parent = nullptr);

    const SeriesStyle &Style(SeriesRole role) const;

    // A record of the given kind taken from its series: 1 the bars, 4 the
    // cumulative line, any other the Zingg points (written as kind 8).
    TGraphStyleRec TakeRecord(uint8_t kind) const;
    // Kind 4 from the summary line.
    TGraphStyleRec TakeSummaryRecord() const;
    // The records of the program's style block, in file order.
    std::vector<TGraphStyleRec> TakeRecords(BedloadProgram program) const;

    // Restyles the series the record's kind names: 1 the bars, 4 the cumulative
    // line, anything else the Zingg points.
    void ApplyGraphStyle(const TGraphStyleRec &rec);
    // Restyles the summary line whatever the record's kind.
    void ApplySummaryStyle(const TGraphStyleRec &rec);

    // The records of a project file's style block, in file order: Gravelon's
    // fourth record goes to the summary line, the others by their kind.
    void ApplyGraphStyles(const std::vector<TGraphStyleRec> &records, BedloadProgram program);

signals:
    void StyleChanged(SeriesRole role);

private:
    void Set(SeriesRole role, const SeriesStyle &style);

    SeriesStyle styles_[4];
};

// Records in a program's style block: Gravelon four, Siftwell three.
int GraphStyleCount(BedloadProgram program);
// The block as the program writes it: bars, cumulative line, Zingg points and,
// in Gravelon, the summary line.
void WriteGraphStyles(BinWriter &writer, const SeriesStyles &styles, BedloadProgram program);
// Reads the block only; applying is ApplyGraphStyles, once the whole file is known good.
std::vector<TGraphStyleRec> ReadGraphStyles(BinReader &reader, BedloadProgram program);

// The graph toggles that decide which record "Format graph" edits.
struct GraphToggles {
    bool hidden = false; // Gravelon's toggles, hidden under the Zingg diagram
    bool distributionDown = false;
    bool cumulativeDown = false;
};
uint8_t FormatGraphKind(BedloadProgram program, const GraphToggles &toggles);
