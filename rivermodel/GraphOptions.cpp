/*
 * Moves the 20-byte graph options record in one fixed field order, the same for writing and for
 * reading, so the padding and reserved bytes come back exactly as they were stored.
 */
#include "rivermodel/GraphOptions.h"

#include "platform/BinStream.h"

#include <algorithm>

void WriteGraphOptions(BinWriter &writer, const TGraphOptions &o)
{
    writer.writeByte(o.XQuantity);
    writer.writeByte(o.YQuantity);
    writer.writeByte(o.PointStyle);
    writer.writeByte(o.Padding3);
    writer.writeInt32(o.PointSize);
    writer.writeInt32(o.PointColor);
    writer.writeByte(o.ShowLines);
    writer.writeByte(o.Reserved);
    writer.writeByte(o.Padding14[0]);
    writer.writeByte(o.Padding14[1]);
    writer.writeInt32(o.Terms);
}

TGraphOptions ReadGraphOptions(BinReader &reader)
{
    TGraphOptions o;
    o.XQuantity = reader.readByte();
    o.YQuantity = reader.readByte();
    o.PointStyle = reader.readByte();
    o.Padding3 = reader.readByte();
    // A stored point size of 0 comes back as 2, and one of 40 as 10.
    o.PointSize = std::clamp(reader.readInt32(), TGraphOptions::MinPointSize, TGraphOptions::MaxPointSize);
    // The colour, the style and the axis quantities are not checked here.
    o.PointColor = reader.readInt32();
    o.ShowLines = reader.readByte();
    o.Reserved = reader.readByte();
    o.Padding14[0] = reader.readByte();
    o.Padding14[1] = reader.readByte();
    // A stored 1 term gives a straight line, 2.
    o.Terms = std::clamp(reader.readInt32(), TGraphOptions::MinTerms, TGraphOptions::MaxTerms);
    return o;
}
