#include "BinStream.h"

#include "Cp1252.h"

#include <QtEndian>

#include <cstring>

EFileFormat::EFileFormat(const QString &message)
    : std::runtime_error(message.toStdString()), message_(message)
{
}

BinReader::BinReader(const QByteArray &data) : data_(data) {}

void BinReader::need(qint64 bytes) const
{
    if (bytes < 0 || bytes > remaining())
        throw EFileFormat(QStringLiteral("The file is damaged or incomplete: it ends before all its data (byte %1).")
                              .arg(pos_));
}

int32_t BinReader::readInt32()
{
    return static_cast<int32_t>(readUInt32());
}

uint32_t BinReader::readUInt32()
{
    need(4);
    const uint32_t value = qFromLittleEndian<uint32_t>(data_.constData() + pos_);
    pos_ += 4;
    return value;
}

uint8_t BinReader::readByte()
{
    need(1);
    return static_cast<uint8_t>(data_.constData()[pos_++]);
}

float BinReader::readSingle()
{
    const uint32_t bits = readUInt32();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void BinReader::readSingles(void *floats, qint64 count)
{
    need(count < 0 || count > remaining() / 4 ? -1 : count * 4);
    const char *from = data_.constData() + pos_;
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        if (count > 0)
            std::memcpy(floats, from, std::size_t(count) * 4);
    } else {
        auto *to = static_cast<char *>(floats);
        for (qint64 i = 0; i < count; ++i)
            qToUnaligned(qFromLittleEndian<uint32_t>(from + 4 * i), to + 4 * i);
    }
    pos_ += count * 4;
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
    const qint64 length = readCount(1);
    return readBlock(length);
}

QString BinReader::readString()
{
    return Cp1252ToUnicode(readRawString());
}

void BinReader::checkCount(qint64 count, qint64 elementSize) const
{
    if (count < 0 || (elementSize > 0 && count > remaining() / elementSize))
        throw EFileFormat(QStringLiteral("The file is damaged: it gives %1 entries at byte %2, more than it holds.")
                              .arg(count)
                              .arg(pos_));
}

qint64 BinReader::readCount(qint64 elementSize)
{
    const qint64 count = readInt32();
    checkCount(count, elementSize);
    return count;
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
    writeInt32(static_cast<int32_t>(bytes.size()));
    writeBlock(bytes);
}

void BinWriter::writeString(const QString &text)
{
    writeRawString(UnicodeToCp1252(text));
}
