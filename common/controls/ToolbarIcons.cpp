/*
 * Thin wrappers over TDataMod's image lists, plus a factory for a 24-pixel tool button that shows
 * its caption beside the picture, or the caption alone when the index gives a null icon.
 */
#include "common/controls/ToolbarIcons.h"

#include "common/controls/uDataMod.h"

#include <QToolButton>

QIcon ToolbarIcon24(int index)
{
    return TDataMod::icon24(index);
}

QIcon ToolbarIcon16(int index)
{
    return TDataMod::icon16(index);
}

QToolButton *ToolbarButton(const QString &text, int imageIndex, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    const QIcon icon = ToolbarIcon24(imageIndex);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    return button;
}
