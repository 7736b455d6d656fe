/*
 * Converts a skin's grid and chart colour set to and from its stored bytes, gives the fixed set
 * for each skin index, and turns a stored colour into a paintable QColor, reading system colour
 * numbers from the platform palette that ProgramSkins keeps.
 */
#include "common/skins/SkinColors.h"

#include "common/skins/ProgramSkins.h"
#include "platform/SettingsStore.h"
#include "platform/WinColor.h"

#include <QPalette>

QByteArray TSkinColors::toBytes() const
{
    Int32Quad quad;
    quad.v[0] = HeadingColor;
    quad.v[1] = SelectedFontColor;
    quad.v[2] = SelectedColor;
    quad.v[3] = BackgroundColor;
    return BytesFromQuad(quad);
}

TSkinColors TSkinColors::fromBytes(const QByteArray &bytes)
{
    const Int32Quad quad = QuadFromBytes(bytes);
    // Fields are read back in the order toBytes writes them, so a set survives a round trip
    // unchanged.
    return {quad.v[0], quad.v[1], quad.v[2], quad.v[3]};
}

TSkinColors GetSkinColors(int index)
{
    switch (index) {
    case 1: return {0xFEECDD, 0, 0x96D3FF, 0xF6F6F6};
    case 2: return {0xEEDCCC, 0, 0x4CD7FF, 0xFEF6F1};
    case 3: return {0xEAE4DD, 0, 0xF5BA82, 0xEAE4DD};
    default: return {clBtnFace, clHighlightText, clHighlight, clBtnFace};
    }
}

QColor SkinColorToQColor(TColor color)
{
    const auto value = static_cast<uint32_t>(color);
    // Only a value whose top byte is all ones is a system colour: clHighlight, 0xFF00000D, gives
    // number 13 and so the platform's Highlight, while 0x00FFFFFF goes to WinColorToQColor.
    if ((value & 0xFF000000u) != 0xFF000000u)
        return WinColorToQColor(value);
    // System colours mean the platform's, whichever skin is drawn now.
    const QPalette &system = ProgramSkins::instance().platformPalette();
    switch (value & 0xFFu) {
    case 5: // window
        return system.color(QPalette::Base);
    case 8: // window text
        return system.color(QPalette::Text);
    case 13: // highlight
        return system.color(QPalette::Highlight);
    case 14: // highlight text
        return system.color(QPalette::HighlightedText);
    case 15: // button face
        return system.color(QPalette::Button);
    default: return system.color(QPalette::Window);
    }
}
