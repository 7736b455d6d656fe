#pragma once
// The colours of the data grids and charts that go with each skin. The set is
// stored whole as the 16-byte settings value "Colors", so its layout is fixed:
// four little-endian 32-bit colour values in the order below.
#include <QByteArray>
#include <QColor>

#include <cstdint>

// A colour value: $00BBGGRR for a plain colour, $FF000000 + n for the
// system's colour number n.
using TColor = int32_t;

constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000Fu);
constexpr TColor clHighlight = static_cast<TColor>(0xFF00000Du);
constexpr TColor clHighlightText = static_cast<TColor>(0xFF00000Eu);

struct TSkinColors {
    TColor HeadingColor = 0;      // background of the grid headings
    TColor SelectedFontColor = 0; // text of the selected grid cells
    TColor SelectedColor = 0;     // background of the selected grid cells
    TColor BackgroundColor = 0;   // the chart panels

    QByteArray toBytes() const;
    static TSkinColors fromBytes(const QByteArray &bytes); // 16 bytes

    friend bool operator==(const TSkinColors &a, const TSkinColors &b)
    {
        return a.HeadingColor == b.HeadingColor && a.SelectedFontColor == b.SelectedFontColor
            && a.SelectedColor == b.SelectedColor && a.BackgroundColor == b.BackgroundColor;
    }
};

// Skin index 1 Office 2003, 2 Office 2007 Blue, 3 Leopard; any other index
// gives the plain look's system colours.
TSkinColors GetSkinColors(int index);

// The colour to paint with: a plain colour's low 24 bits; a system colour
// number from the platform palette kept at start (5 window and 8 window text
// as Base and Text, 13 highlight, 14 highlight text, 15 button face, any
// other number as Window). Stored values stay unresolved.
QColor SkinColorToQColor(TColor color);
