#pragma once
// The photograph of a field site (Gaugeline and Siftwell): the file's bytes
// exactly as they were added, with the kind byte the project files store.
// The kind comes from the content, never from a file name. Pictures are
// decoded from memory when shown or printed and written back unchanged, so a
// save never re-encodes a photograph.
#include <QByteArray>
#include <QImage>

#include <cstdint>

class BinReader;
class BinWriter;

class SitePhoto {
public:
    enum Kind : uint8_t {
        KindNone = 0,   // no stored photograph, or a format that is not stored
        KindBitmap = 1, // a BMP file
        KindJpeg = 2,   // a JPEG file
    };

    SitePhoto() = default;
    // Any picture file's bytes; the kind is read from them.
    static SitePhoto fromBytes(const QByteArray &bytes);
    // JPEG when the bytes begin FF D8 FF, bitmap when they begin "BM", else none.
    static uint8_t kindOf(const QByteArray &bytes);

    // No bytes: "a picture that holds no graphic".
    bool isEmpty() const { return bytes_.isEmpty(); }
    uint8_t kind() const { return kind_; }
    // Kind 1 or 2: written into the project file.
    bool isStored() const { return kind_ != KindNone; }
    const QByteArray &bytes() const { return bytes_; }

    // The picture, decoded in the kind's format (any format for kind 0) under
    // an allocation limit; a null image when it does not decode, with the
    // reader's reason in error when one is given.
    QImage decode(QString *error = nullptr) const;
    // The same, no larger than within (aspect kept): a picture larger than
    // that is scaled down while it is decoded.
    QImage decode(QSize within, QString *error = nullptr) const;
    // The picture's size as its header gives it; invalid when unreadable.
    QSize pictureSize() const;

    // Whether the bytes begin as a picture of the kind says, read from the
    // picture's header alone.
    bool hasPictureHeader() const;

    // The photo block: the kind byte, then for kinds other than 0 an int32
    // byte count and the bytes. A picture that is not stored writes kind 0.
    void writeBlock(BinWriter &writer) const;
    qint64 blockBytes() const { return kind_ == KindNone ? 1 : 1 + 4 + bytes_.size(); }
    // A count that is negative or beyond the bytes left, or bytes without the
    // header of a picture of their kind, throw EFileFormat. An unknown kind or an empty
    // block reads as no photograph, so a site never claims a photograph it
    // cannot write again.
    static SitePhoto readBlock(BinReader &reader);

    friend bool operator==(const SitePhoto &a, const SitePhoto &b)
    {
        return a.kind_ == b.kind_ && a.bytes_ == b.bytes_;
    }
    friend bool operator!=(const SitePhoto &a, const SitePhoto &b) { return !(a == b); }

private:
    SitePhoto(uint8_t kind, const QByteArray &bytes) : kind_(kind), bytes_(bytes) {}

    uint8_t kind_ = KindNone;
    QByteArray bytes_;
};
