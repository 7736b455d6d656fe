/*
 * Holds the out-of-line parts of the binary streams: error messages that report the byte position
 * reached, the variable-length reads, and the writer, which appends each value little-endian to
 * one growing buffer.
 */
#include "platform/BinStream.h"

#include "platform/Cp1252.h"

#include <QtEndian>

#include <cstring>

EFileFormat::EFileFormat(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}

BinReader::BinReader(const QByteArray &data) : data_(data) {}

void BinReader::failShort() const
{
    throw EFileFormat(
        QStringLiteral("The file is damaged or incomplete: it ends before all its data (byte %1).").arg(pos_));
}

void BinReader::failCount(qint64 count) const
{
    throw EFileFormat(QStringLiteral("The file is damaged: it gives %1 entries at byte %2, more than it holds.")
                          .arg(count)
                          .arg(pos_));
}

QByteArray BinReader::readBlock(qint64 size)
{
    need(size);
    const QByteArray block = data_.mid(pos_, size);
    pos_ += size;
    return block;
}

QByteArray BinReader::readRawString()
{
    // readCount(1) refuses a negative length or one longer than the bytes left before readBlock
    // copies anything. With 5 bytes left, a length of 10 fails.
    const qint64 length = readCount(1);
    return readBlock(length);
}

QString BinReader::readString()
{
    return Cp1252ToUnicode(readRawString());
}

void BinWriter::writeInt32(int32_t value)
{
    writeUInt32(static_cast<uint32_t>(value));
}

void BinWriter::writeUInt32(uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    data_.append(bytes, 4);
}

void BinWriter::writeByte(uint8_t value)
{
    data_.append(static_cast<char>(value));
}

void BinWriter::writeSingle(float value)
{
    // A bit copy through memcpy, so readSingle gets back the identical float, NaNs included.
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    writeUInt32(bits);
}

void BinWriter::writeBlock(const QByteArray &bytes)
{
    data_.append(bytes);
}

void BinWriter::writeRawString(const QByteArray &bytes)
{
    // The length goes out as int32, the form readRawString reads back through readCount.
    writeInt32(static_cast<int32_t>(bytes.size()));
    writeBlock(bytes);
}

void BinWriter::writeString(const QString &text)
{
    writeRawString(UnicodeToCp1252(text));
}
