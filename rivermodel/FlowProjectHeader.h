#pragma once
// The 53 bytes that open both flow project files: the program's magic number,
// the river's season, calculation options, verticals and seed, the graph
// options and the number of site records that follow. Eddyworks and
// Gaugeline differ only in the magic number.
#include "rivermodel/CalcOptions.h"
#include "rivermodel/GraphOptions.h"

#include <QString>

#include <cstdint>

class BinReader;
class BinWriter;

struct FlowProjectHeader {
    uint32_t Magic = 0;
    uint8_t Season = 3; // 0 winter .. 3 autumn
    TCalcOptions Options;
    int32_t Intervals = 10; // equally spaced verticals
    TGraphOptions GraphOptions;
    int32_t Seed = 0;
    int32_t SiteCount = 0; // as stored; the reader checks it against the bytes left

    static constexpr int StreamSize = 53;
    static constexpr uint8_t LastSeason = 3;
    static constexpr int32_t MinIntervals = 3;
    static constexpr int32_t MaxIntervals = 10;
};

void WriteFlowProjectHeader(BinWriter &writer, const FlowProjectHeader &header);
// Data shorter than a magic number, or with another one, raises EBadFile with
// the file name and badFileLine. The season and the verticals drive menus and
// loops, so they are brought into the ranges the program offers; every other
// field is kept as stored.
FlowProjectHeader ReadFlowProjectHeader(BinReader &reader, uint32_t expectedMagic, const QString &fileName,
                                        const QString &badFileLine);
