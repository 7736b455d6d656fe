/*
 * Gives each skin its four colours and converts them. toBytes and fromBytes pack the colours in
 * the order heading, selected font, selected, background. SkinColorToQColor resolves the system
 * colour constants through the application's current palette.
 */
#include "SkinColors.h"

#include "SettingsStore.h"
#include "WinColor.h"

#include <QGuiApplication>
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
    return {quad.v[0], quad.v[1], quad.v[2], quad.v[3]};
}

TSkinColors GetSkinColors(int index)
{
    switch (index) {
    case 1:
        return {0xFEECDD, 0, 0x96D3FF, 0xF6F6F6};
    case 2:
        return {0xEEDCCC, 0, 0x4CD7FF, 0xFEF6F1};
    case 3:
        return {0xEAE4DD, 0, 0xF5BA82, 0xEAE4DD};
    default:
        // The default skin uses system colours, so it follows the platform palette each time it is
        // converted.
        return {clBtnFace, clHighlightText, clHighlight, clBtnFace};
    }
}

QColor SkinColorToQColor(TColor color)
{
    const QPalette palette = QGuiApplication::palette();
    switch (static_cast<uint32_t>(color)) {
    case static_cast<uint32_t>(clBtnFace):
        return palette.color(QPalette::Button);
    case static_cast<uint32_t>(clHighlight):
        return palette.color(QPalette::Highlight);
    case static_cast<uint32_t>(clHighlightText):
        return palette.color(QPalette::HighlightedText);
    // Any other value is read as an ordinary colour.
    default:
        return WinColorToQColor(static_cast<uint32_t>(color));
    }
}
