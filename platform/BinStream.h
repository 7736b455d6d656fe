#pragma once
// Little-endian, packed binary streams for the project files. Every read is
// bounded by the bytes that are left: a short file or an impossible count
// raises EFileFormat before anything is allocated, so a damaged file is
// refused instead of read as garbage.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

class EFileFormat : public std::runtime_error {
public:
    explicit EFileFormat(const QString &message);
    QString message() const { return message_; }

private:
    QString message_;
};

class BinReader {
public:
    explicit BinReader(const QByteArray &data);

    int32_t readInt32();
    uint32_t readUInt32();
    uint8_t readByte();
    float readSingle();
    // count singles, in file order, into memory that holds count floats one
    // after another (a float array, or an array of structs of floats only):
    // one check and one copy instead of a read per value.
    void readSingles(void *floats, qint64 count);
    QByteArray readBlock(qint64 size);
    // An 8-bit text: a 32-bit length, then the characters (Windows-1252).
    QByteArray readRawString();
    QString readString();
    // A count of elements of elementSize bytes each that must still fit in the
    // bytes left; returns it as a size.
    qint64 readCount(qint64 elementSize);
    void checkCount(qint64 count, qint64 elementSize) const;

    qint64 position() const { return pos_; }
    qint64 remaining() const { return data_.size() - pos_; }
    bool atEnd() const { return remaining() == 0; }

private:
    void need(qint64 bytes) const;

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
