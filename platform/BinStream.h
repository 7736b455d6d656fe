#pragma once
// Little-endian, packed binary streams for the project files. Every read is
// bounded by the bytes that are left: a short file or an impossible count
// raises EFileFormat before anything is allocated, so a damaged file is
// refused instead of read as garbage.
#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <cstring>
#include <stdexcept>

class EFileFormat : public std::runtime_error {
public:
    explicit EFileFormat(const QString &message);
    QString message() const { return message_; }

private:
    QString message_;
};

// The fixed-size reads are inline: a large study makes hundreds of thousands
// of them, and a call and a division each would cost more than the copying.
class BinReader {
public:
    explicit BinReader(const QByteArray &data);

    int32_t readInt32() { return static_cast<int32_t>(readUInt32()); }
    uint32_t readUInt32()
    {
        need(4);
        const uint32_t value = qFromLittleEndian<uint32_t>(data_.constData() + pos_);
        pos_ += 4;
        return value;
    }
    uint8_t readByte()
    {
        need(1);
        return static_cast<uint8_t>(data_.constData()[pos_++]);
    }
    float readSingle()
    {
        const uint32_t bits = readUInt32();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // count singles, in file order, into memory that holds count floats one
    // after another (a float array, or an array of structs of floats only):
    // one check and one copy instead of a read per value.
    void readSingles(void *floats, qint64 count)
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
    QByteArray readBlock(qint64 size);
    // An 8-bit text: a 32-bit length, then the characters (Windows-1252).
    QByteArray readRawString();
    QString readString();
    // A count of elements of elementSize bytes each that must still fit in the
    // bytes left; returns it as a size.
    qint64 readCount(qint64 elementSize)
    {
        const qint64 count = readInt32();
        checkCount(count, elementSize);
        return count;
    }
    void checkCount(qint64 count, qint64 elementSize) const
    {
        if (count < 0 || (elementSize > 0 && count > remaining() / elementSize))
            failCount(count);
    }

    // Passes over bytes that must be there.
    void skip(qint64 bytes)
    {
        need(bytes);
        pos_ += bytes;
    }
    // Back to a position read earlier, to read a record again once its
    // counts and length are known to be sound.
    void rewind(qint64 position)
    {
        if (position < 0 || position > pos_)
            failShort();
        pos_ = position;
    }

    qint64 position() const { return pos_; }
    qint64 remaining() const { return data_.size() - pos_; }
    bool atEnd() const { return remaining() == 0; }

private:
    void need(qint64 bytes) const
    {
        if (bytes < 0 || bytes > remaining())
            failShort();
    }
    [[noreturn]] void failShort() const;
    [[noreturn]] void failCount(qint64 count) const;

    QByteArray data_;
    qint64 pos_ = 0;
};

class BinWriter {
public:
    // Room for bytes in all, so that a writer that knows its final size
    // fills one buffer without growing it.
    void reserve(qint64 bytes) { data_.reserve(bytes); }
    void writeInt32(int32_t value);
    void writeUInt32(uint32_t value);
    void writeByte(uint8_t value);
    void writeSingle(float value);
    void writeBlock(const QByteArray &bytes);
    void writeRawString(const QByteArray &bytes);
    void writeString(const QString &text);

    const QByteArray &data() const { return data_; }

private:
    QByteArray data_;
};
