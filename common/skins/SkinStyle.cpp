/*
 * Paints the skin chrome over Fusion: drawPrimitive and drawControl fill menus, the menu bar,
 * toolbars, tabs and splitters flat from chrome_, and anything they do not match falls through to
 * Fusion. Tab and menu bar sizes come from sizeFromContents and pixelMetric using the padding
 * constants below, and tab labels are drawn inside those same margins, so sizing and painting must
 * change together. The status line is painted from an event filter that polish installs on each
 * QStatusBar and unpolish removes.
 */
#include "common/skins/SkinStyle.h"

#include <QEvent>
#include <QPainter>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace {

// The skins' tabs and menu bar entries keep a fixed padding round their
// contents, and a tab a one-pixel border as well.
constexpr int TabPaddingAcross = 9;
constexpr int TabPaddingAlong = 3;
constexpr int TabBorder = 1;
constexpr int MenuBarItemPaddingAcross = 7;
constexpr int MenuBarItemPaddingAlong = 2;

// West and East tabs stand on their side; every other shape, North and South included, counts as
// horizontal.
bool isVertical(QTabBar::Shape shape)
{
    switch (shape) {
    case QTabBar::RoundedWest:
    case QTabBar::RoundedEast:
    case QTabBar::TriangularWest:
    case QTabBar::TriangularEast: return true;
    default: return false;
    }
}

// The tab's padding and border on each side, turned with the tabs.
QMargins tabFrame(QTabBar::Shape shape)
{
    const int across = TabPaddingAcross + TabBorder;
    const int along = TabPaddingAlong + TabBorder;
    // Across is 9 + 1 = 10 and along is 3 + 1 = 4, so a North tab gets 10 pixels left and right
    // and 4 above and below, while a West tab gets them swapped.
    return isVertical(shape) ? QMargins(along, across, along, across) : QMargins(across, along, across, along);
}

QLine bottomRow(const QRect &rect)
{
    return {rect.bottomLeft(), rect.bottomRight()};
}

// The pixel row or column where a selected tab meets its page.
QLine edgeTowardsThePage(const QRect &rect, QTabBar::Shape shape)
{
    // North tabs sit above their page, so the default is the bottom row; South tabs use the top
    // row, West tabs the right column and East tabs the left.
    switch (shape) {
    case QTabBar::RoundedSouth:
    case QTabBar::TriangularSouth: return {rect.topLeft(), rect.topRight()};
    case QTabBar::RoundedWest:
    case QTabBar::TriangularWest: return {rect.topRight(), rect.bottomRight()};
    case QTabBar::RoundedEast:
    case QTabBar::TriangularEast: return {rect.topLeft(), rect.bottomLeft()};
    default: return bottomRow(rect);
    }
}

void drawLine(QPainter *painter, const QLine &line, const QColor &color)
{
    // Saving and restoring keeps the pen change from leaking into the caller's later drawing.
    painter->save();
    painter->setPen(color);
    painter->drawLine(line);
    painter->restore();
}

} // namespace

// QProxyStyle takes ownership of the Fusion style and uses it for every element not overridden
// here.
SkinStyle::SkinStyle(const Chrome &chrome)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), chrome_(chrome)
{}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    switch (element) {
    case PE_PanelMenu: {
        const QBrush fill(chrome_.window);
        qDrawPlainRect(painter, option->rect, chrome_.line, 1, &fill);
        return;
    }
    case PE_FrameMenu:
    case PE_FrameTabWidget: qDrawPlainRect(painter, option->rect, chrome_.line, 1); return;
    case PE_PanelMenuBar: return; // the menu bar's items and empty area draw all of it
    case PE_PanelToolBar: painter->fillRect(option->rect, chrome_.window); return;
    case PE_IndicatorDockWidgetResizeHandle: painter->fillRect(option->rect, chrome_.line); return;
    default: QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void SkinStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    switch (element) {
    case CE_MenuBarEmptyArea:
        painter->fillRect(option->rect, chrome_.bar);
        // The line along the bottom row of the empty area is carried on under the items by
        // drawMenuBarItem.
        drawLine(painter, bottomRow(option->rect), chrome_.line);
        return;
    case CE_MenuBarItem: drawMenuBarItem(option, painter, widget); return;
    case CE_MenuItem:
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            // Only the highlight colours of a copy change, so Fusion still lays out and draws the
            // entry but marks the hovered one in the line colour with black text; an option of
            // another type falls back to Fusion unchanged.
            QStyleOptionMenuItem highlighted = *item;
            highlighted.palette.setColor(QPalette::Highlight, chrome_.line);
            highlighted.palette.setColor(QPalette::HighlightedText, Qt::black);
            QProxyStyle::drawControl(element, &highlighted, painter, widget);
            return;
        }
        break;
    case CE_ToolBar: painter->fillRect(option->rect, chrome_.window); return;
    case CE_TabBarTabShape: drawTabShape(option, painter); return;
    case CE_TabBarTabLabel:
        if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
            QStyleOptionTab inside = *tab;
            // The label is drawn inside the padding and border that sizeFromContents added, so the
            // text lands where the tab's size left room for it.
            inside.rect = tab->rect.marginsRemoved(tabFrame(tab->shape));
            QProxyStyle::drawControl(element, &inside, painter, widget);
            return;
        }
        break;
    case CE_Splitter: painter->fillRect(option->rect, chrome_.line); return;
    default: break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SkinStyle::drawMenuBarItem(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!item)
        return;
    const bool highlighted = item->state & State_Selected;
    painter->fillRect(item->rect, highlighted ? chrome_.line : chrome_.bar);
    // Only items that reach the widget's bottom edge draw the bottom line, which matches the row
    // drawn under the empty area.
    if (widget && item->rect.bottom() >= widget->rect().bottom())
        drawLine(painter, bottomRow(item->rect), chrome_.line);
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    if (!proxy()->styleHint(SH_UnderlineShortcut, item, widget))
        flags |= Qt::TextHideMnemonic;
    // Disabled items get greyed text through the enabled flag, and the label is centred in the
    // whole item rect.
    proxy()->drawItemText(painter, item->rect, flags, item->palette, item->state & State_Enabled, item->text,
                          QPalette::ButtonText);
}

void SkinStyle::drawTabShape(const QStyleOption *option, QPainter *painter) const
{
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
    if (!tab)
        return;
    const bool selected = tab->state & State_Selected;
    const QBrush fill(selected ? chrome_.window : chrome_.bar);
    // A selected tab takes the window colour and an unselected one the bar colour, both outlined
    // by a TabBorder-wide line.
    qDrawPlainRect(painter, tab->rect, chrome_.line, TabBorder, &fill);
    if (selected) {
        // The selected tab runs on into its page.
        drawLine(painter, edgeTowardsThePage(tab->rect, tab->shape), chrome_.window);
    }
}

QSize SkinStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                                  const QWidget *widget) const
{
    switch (type) {
    case CT_TabBarTab:
        if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
            // The tab's label puts a gap after the icon that its contents size leaves out.
            constexpr int IconGap = 12;
            // Example: a North tab with an icon and contents 60 by 20 becomes 72 by 20, then 92 by
            // 28 with the frame; without an icon it is 80 by 28.
            const int gap = tab->icon.isNull() ? 0 : IconGap;
            const bool vertical = isVertical(tab->shape);
            const QSize withGap = contentsSize + (vertical ? QSize(0, gap) : QSize(gap, 0));
            return withGap.grownBy(tabFrame(tab->shape));
        }
        break;
    case CT_MenuBarItem: return contentsSize + QSize(2 * MenuBarItemPaddingAcross, 2 * MenuBarItemPaddingAlong);
    default: break;
    }
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

int SkinStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_TabBarTabHSpace:
    case PM_TabBarTabVSpace: return 0; // the tab's padding and border stand in for these
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical:
    case PM_TabBarBaseOverlap:
    // With no tab shift the selected tab stays level with the others, and with no base overlap or
    // toolbar frame nothing is drawn over the flat chrome.
    case PM_ToolBarFrameWidth: return 0;
    case PM_MenuPanelWidth: return 1;
    case PM_DockWidgetSeparatorExtent: return DockSeparatorWidth;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect SkinStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    if (element == SE_TabWidgetTabContents)
        return QProxyStyle::subElementRect(SE_TabWidgetTabPane, option, widget).adjusted(1, 1, -1, -1);
    return QProxyStyle::subElementRect(element, option, widget);
}

// The status line has no style element of its own for its background: it is
// painted here, before the line paints its messages and widgets.
void SkinStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // Only status bars are watched; other widgets are polished by the base alone.
    if (qobject_cast<QStatusBar *>(widget))
        widget->installEventFilter(this);
}

void SkinStyle::unpolish(QWidget *widget)
{
    if (qobject_cast<QStatusBar *>(widget))
        widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool SkinStyle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        if (auto *statusBar = qobject_cast<QStatusBar *>(watched))
            paintStatusLine(statusBar);
    return QProxyStyle::eventFilter(watched, event);
}

void SkinStyle::paintStatusLine(QWidget *statusBar) const
{
    QPainter painter(statusBar);
    painter.fillRect(statusBar->rect(), chrome_.bar);
    painter.setPen(chrome_.line);
    // The top row in the line colour separates the status line from the window above it.
    painter.drawLine(statusBar->rect().topLeft(), statusBar->rect().topRight());
}
