/*
 * Builds a drop-down colour picker: the constructor fills a menu with a grid of framed swatch
 * buttons, one per entry of the shared colors() list. A click on a cell closes the menu and goes
 * through choose, which stores the colour and signals it, while setColor only stores it.
 */
#include "common/controls/ColorPalette.h"

#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QWidgetAction>

namespace {

// Eight cells per row, so the 24 colours make three rows.
constexpr int Columns = 8;
constexpr int CellSize = 16;

// Framed, so that white shows on a white menu.
QIcon Swatch(const QColor &color)
{
    QPixmap pixmap(CellSize, CellSize);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(QColor(128, 128, 128));
    // The outline lies on the last pixel row and column, so the framed square keeps its 16-pixel
    // size.
    painter.drawRect(0, 0, CellSize - 1, CellSize - 1);
    return QIcon(pixmap);
}

} // namespace

const QList<QColor> &TColorPalette::colors()
{
    // The sixteen colours every Windows palette starts with, then lighter
    // tints that read well as chart points.
    static const QList<QColor> colors = {
        QColor(0, 0, 0),       QColor(128, 0, 0),     QColor(0, 128, 0),     QColor(128, 128, 0),
        QColor(0, 0, 128),     QColor(128, 0, 128),   QColor(0, 128, 128),   QColor(128, 128, 128),
        QColor(192, 192, 192), QColor(255, 0, 0),     QColor(0, 255, 0),     QColor(255, 255, 0),
        QColor(0, 0, 255),     QColor(255, 0, 255),   QColor(0, 255, 255),   QColor(255, 255, 255),
        QColor(255, 128, 128), QColor(128, 255, 128), QColor(255, 255, 128), QColor(128, 128, 255),
        QColor(255, 128, 255), QColor(128, 255, 255), QColor(255, 128, 0),   QColor(128, 64, 0),
    };
    return colors;
}

TColorPalette::TColorPalette(QWidget *parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
    setArrowType(Qt::DownArrow);

    auto *menu = new QMenu(this);
    auto *grid = new QWidget(menu);
    auto *layout = new QGridLayout(grid);
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    const QList<QColor> &colors = TColorPalette::colors();
    for (int i = 0; i < colors.size(); ++i) {
        const QColor color = colors[i];
        auto *cell = new QToolButton(grid);
        // Numbered names tie each cell to its index, e.g. ColorCell9 holds pure red.
        cell->setObjectName(QStringLiteral("ColorCell%1").arg(i));
        cell->setIcon(Swatch(color));
        cell->setIconSize(QSize(CellSize, CellSize));
        cell->setAutoRaise(true);
        cell->setToolTip(color.name());
        // The colour is captured by value, so each cell keeps its own, and the menu is closed
        // before the signal goes out.
        connect(cell, &QToolButton::clicked, this, [this, menu, color] {
            menu->close();
            choose(color);
        });
        // Row-major placement: index 17 goes to row 2, column 1.
        layout->addWidget(cell, i / Columns, i % Columns);
    }
    auto *action = new QWidgetAction(menu);
    action->setDefaultWidget(grid);
    menu->addAction(action);
    setMenu(menu);
}

void TColorPalette::choose(const QColor &color)
{
    color_ = color;
    emit colorChanged(color);
}
