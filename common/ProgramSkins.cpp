/*
 * Applies the program's skin to the whole application. Index 0 brings back the platform style and
 * palette remembered when the single instance was made. Any other index switches to the Fusion
 * style, with a palette and stylesheet built from that skin's three colours. splitterColor gives
 * the colour that the skin's splitter handles are painted with.
 */
#include "ProgramSkins.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <iterator>

namespace {

// The chrome of each drawn skin, by skin index (0, "Default", is the
// platform's own and has no row).
struct SkinChrome {
    QRgb window;     // window, toolbars and buttons
    QRgb menuBar;    // the menu bar, the status line and the unselected tabs
    QRgb splitter;   // splitter handles, lines and the highlighted menu entry
};

// Row 0 is never read: both skinSelected and splitterColor handle index 0 before indexing the
// table.
constexpr SkinChrome kChrome[] = {
    {},
    {qRgb(221, 236, 254), qRgb(195, 218, 249), qRgb(158, 190, 245)},   // Office 2003
    {qRgb(213, 228, 242), qRgb(191, 219, 255), qRgb(173, 209, 255)},   // Office 2007 Blue
    {qRgb(232, 232, 232), qRgb(214, 214, 214), qRgb(190, 190, 190)},   // Leopard
};
// Keeps one row for each skin index from 0 to 3.
static_assert(std::size(kChrome) == 4, "a chrome row for each skin index");

QString skinStyleSheet(const SkinChrome &chrome)
{
    const QString window = QColor(chrome.window).name();
    const QString bar = QColor(chrome.menuBar).name();
    const QString line = QColor(chrome.splitter).name();
    // %1 is the window colour, %2 the bar colour and %3 the line colour. The selected tab takes %1
    // on its bottom border, so it merges into the pane below it.
    return QStringLiteral(
               "QMenuBar { background: %2; border-bottom: 1px solid %3; }"
               "QMenuBar::item { background: transparent; padding: 2px 7px; }"
               "QMenuBar::item:selected, QMenuBar::item:pressed { background: %3; }"
               "QMenu { background: %1; border: 1px solid %3; }"
               "QMenu::item:selected { background: %3; color: black; }"
               "QToolBar { background: %1; border: none; }"
               "QTabWidget::pane { border: 1px solid %3; }"
               "QTabBar::tab { background: %2; border: 1px solid %3; padding: 3px 9px; }"
               "QTabBar::tab:selected { background: %1; border-bottom-color: %1; }"
               "QStatusBar { background: %2; border-top: 1px solid %3; }"
               "QSplitter::handle { background: %3; }"
               "QMainWindow::separator { background: %3; }")
        .arg(window, bar, line);
}

QPalette skinPalette(const QStyle &fusion, const SkinChrome &chrome)
{
    // Starts from Fusion's own palette and changes only Window and Button, so the other roles stay
    // as the style expects.
    QPalette palette = fusion.standardPalette();
    palette.setColor(QPalette::Window, chrome.window);
    palette.setColor(QPalette::Button, chrome.window);
    return palette;
}

} // namespace

ProgramSkins &ProgramSkins::instance()
{
    // Made on the first call, which reads the application's style and palette then. That call must
    // come after QApplication exists and before any skin is applied, or a skin's look is
    // remembered as the platform's.
    static ProgramSkins skins;
    return skins;
}

ProgramSkins::ProgramSkins()
    : platformStyle_(QApplication::style()->name()), platformPalette_(QApplication::palette())
{
}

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
    // The stylesheet goes last: it draws over the style and palette it finds.
    qApp->setStyleSheet(QString());
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    // The application takes ownership of the style it is given.
    QApplication::setStyle(fusion);
    QApplication::setPalette(skinPalette(*fusion, kChrome[index]));
    qApp->setStyleSheet(skinStyleSheet(kChrome[index]));
}

void ProgramSkins::restorePlatformLook()
{
    qApp->setStyleSheet(QString());
    // Setting the style by name creates a new style object of the remembered kind.
    QApplication::setStyle(platformStyle_);
    QApplication::setPalette(platformPalette_);
}
