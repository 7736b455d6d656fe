/*
 * Moves the calculation options to and from a binary stream one field at a time, in the struct's
 * order. The writer and the reader must keep the same sequence, because nothing in the stream
 * marks where a field starts.
 */
#include "rivermodel/CalcOptions.h"

#include "platform/BinStream.h"

void WriteCalcOptions(BinWriter &writer, const TCalcOptions &options)
{
    writer.writeInt32(options.PerimeterMethod);
    writer.writeInt32(options.AreaMethod);
    writer.writeByte(options.AutoComplete);
    for (uint8_t pad : options.Padding)
        writer.writeByte(pad);
    writer.writeInt32(options.AutoIntervals);
}

TCalcOptions ReadCalcOptions(BinReader &reader)
{
    TCalcOptions options;
    // Values are taken unchecked, so unknown method codes and AutoComplete bits survive a load.
    options.PerimeterMethod = reader.readInt32();
    options.AreaMethod = reader.readInt32();
    options.AutoComplete = reader.readByte();
    for (uint8_t &pad : options.Padding)
        pad = reader.readByte();
    options.AutoIntervals = reader.readInt32();
    return options;
}
