/*
 * Converts between Windows-1252 bytes and Unicode text with a 32-entry table for the bytes 0x80 to
 * 0x9F; every other byte maps to the code point of the same value. Decoding indexes the table
 * directly, encoding searches it, and the mixed reader falls back to Windows-1252 only when the
 * whole input fails as UTF-8.
 */
#include "platform/Cp1252.h"

#include <QStringDecoder>

#include <array>

namespace {

// 0x80 to 0x9F differ from Latin-1; the five bytes the code page leaves
// undefined map to the C1 control of the same value, as Windows does.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A UTF-16 unit's byte, or -1 when the code page has none; a table entry at index i gives byte
// 0x80 + i, so index 3 gives 0x83.
int byteOf(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return unit;
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == unit)
            return static_cast<int>(0x80 + i);
    return -1;
}

} // namespace

// Bytes outside 0x80 to 0x9F are the Latin-1 code point of the same value.
QChar Cp1252ToChar(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHighControls[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

QString Cp1252ToUnicode(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes)
        text.append(Cp1252ToChar(static_cast<unsigned char>(c)));
    return text;
}

QByteArray UnicodeToCp1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // Works unit by unit, so each half of a surrogate pair becomes its own '?'.
    for (QChar c : text) {
        const int b = byteOf(c.unicode());
        bytes.append(static_cast<char>(b < 0 ? '?' : b));
    }
    return bytes;
}

QString Utf8OrCp1252ToUnicode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // One invalid sequence anywhere makes the whole input read as Windows-1252.
    return utf8.hasError() ? Cp1252ToUnicode(bytes) : text;
}
