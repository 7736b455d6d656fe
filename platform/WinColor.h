#pragma once
// Colours stored the Windows way, as 32-bit 0x00BBGGRR values in the option
// records of the project files.
#include <QColor>

#include <cstdint>

// The colour of the low 24 bits. A value with its high byte set names a system
// colour in files written on Windows; it draws as its low 24 bits here, and the
// stored value is left for the caller to keep.
inline QColor WinColorToQColor(uint32_t value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

inline uint32_t QColorToWinColor(const QColor &color)
{
    const QRgb rgb = color.rgb();
    return uint32_t(qRed(rgb)) | uint32_t(qGreen(rgb)) << 8 | uint32_t(qBlue(rgb)) << 16;
}
