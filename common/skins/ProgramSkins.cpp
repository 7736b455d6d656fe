#include "common/skins/ProgramSkins.h"

#include "common/skins/SkinStyle.h"

#include <QApplication>
#include <QStyle>

#include <iterator>

namespace {

// The chrome of each drawn skin, by skin index (0, "Default", is the
// platform's own and has no row).
struct SkinChrome {
    QRgb window;   // window, toolbars and buttons
    QRgb menuBar;  // the menu bar, the status line and the unselected tabs
    QRgb splitter; // splitter handles, lines and the highlighted menu entry
};

constexpr SkinChrome kChrome[] = {
    {},
    {qRgb(221, 236, 254), qRgb(195, 218, 249), qRgb(158, 190, 245)}, // Office 2003
    {qRgb(213, 228, 242), qRgb(191, 219, 255), qRgb(173, 209, 255)}, // Office 2007 Blue
    {qRgb(232, 232, 232), qRgb(214, 214, 214), qRgb(190, 190, 190)}, // Leopard
};
static_assert(std::size(kChrome) == 4, "a chrome row for each skin index");

SkinStyle *skinStyle(const SkinChrome &chrome)
{
    return new SkinStyle({QColor(chrome.window), QColor(chrome.menuBar), QColor(chrome.splitter)});
}

QPalette skinPalette(const QStyle &style, const SkinChrome &chrome)
{
    QPalette palette = style.standardPalette();
    palette.setColor(QPalette::Window, chrome.window);
    palette.setColor(QPalette::Button, chrome.window);
    return palette;
}

} // namespace

ProgramSkins &ProgramSkins::instance()
{
    static ProgramSkins skins;
    return skins;
}

ProgramSkins::ProgramSkins() : platformStyle_(QApplication::style()->name()), platformPalette_(QApplication::palette())
{}

QColor ProgramSkins::splitterColor() const
{
    if (index_ == 0)
        return platformPalette_.color(QPalette::Button);
    return kChrome[index_].splitter;
}

void ProgramSkins::skinSelected(int index)
{
    index_ = index;
    if (index == 0) {
        restorePlatformLook();
        return;
    }
    QStyle *style = skinStyle(kChrome[index]);
    QApplication::setStyle(style);
    QApplication::setPalette(skinPalette(*style, kChrome[index]));
}

void ProgramSkins::restorePlatformLook()
{
    QApplication::setStyle(platformStyle_);
    QApplication::setPalette(platformPalette_);
}
