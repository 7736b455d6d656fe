#pragma once
// How a flow graph plots its sites: the quantities on the two axes, the look of
// the points and the best-fit curve. Stored whole (20 bytes) in both flow
// project files.
#include <cstdint>

class BinReader;
class BinWriter;

struct TGraphOptions {
    uint8_t XQuantity = 0;         // quantity number on the horizontal axis
    uint8_t YQuantity = 3;         // quantity number on the vertical axis
    uint8_t PointStyle = 1;        // 0 Square .. 7 Diamond; other values draw the diamond
    uint8_t Padding3 = 0;          // kept as read
    int32_t PointSize = 3;         // pixels the shape reaches on each side of its point
    int32_t PointColor = 0;        // fill, 0x00BBGGRR
    uint8_t ShowLines = 0;         // draw the best-fit curve
    uint8_t Reserved = 0;          // kept as read
    uint8_t Padding14[2] = {0, 0}; // kept as read
    int32_t Terms = 2;             // polynomial terms of the best fit; 2 is a straight line

    static constexpr int StreamSize = 20;
    static constexpr int32_t MinPointSize = 2;
    static constexpr int32_t MaxPointSize = 10;
    static constexpr int32_t MinTerms = 2;
    static constexpr int32_t MaxTerms = 5;
};

// The 20-byte stored form, field by field; padding and reserved bytes travel
// as read.
void WriteGraphOptions(BinWriter &writer, const TGraphOptions &options);
// The point size sizes a marker image and the terms size the fit, so both are
// brought into the ranges the dialog offers; everything else is kept as stored.
TGraphOptions ReadGraphOptions(BinReader &reader);
