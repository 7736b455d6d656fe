#pragma once
// How a flow program computes cross-section area and wetted perimeter, and
// which fields of a new Eddyworks site are filled in from the river. Stored
// whole (16 bytes) in both flow project files.
#include <cstdint>

class BinReader;
class BinWriter;

struct TCalcOptions {
    int32_t PerimeterMethod = 0;    // 0: 2 x average depth + width; other: drawn section
    int32_t AreaMethod = 0;         // 0: average depth x width; other: drawn section
    uint8_t AutoComplete = 0;       // bit 0: distance downstream, bit 1: water-surface width
    uint8_t Padding[3] = {0, 0, 0}; // kept as read
    int32_t AutoIntervals = 0;      // > 0: a new site shows equally spaced verticals

    static constexpr uint8_t AutoDistance = 1;
    static constexpr uint8_t AutoWidth = 2;

    static TCalcOptions eddyworksDefaults()
    {
        TCalcOptions o;
        o.AutoComplete = AutoDistance | AutoWidth;
        o.AutoIntervals = 1;
        return o;
    }
    static TCalcOptions gaugelineDefaults() { return TCalcOptions(); }
};

// The 16-byte stored form, field by field; the padding bytes travel as read.
void WriteCalcOptions(BinWriter &writer, const TCalcOptions &options);
TCalcOptions ReadCalcOptions(BinReader &reader);
