/*
 * Two helpers for Siftwell's pages: a vertical layout with no margins or gaps, and a toolbar
 * action with an icon, caption and hint; each call also sets the toolbar to show captions beside
 * icons.
 */
#include "siftwell/PageParts.h"

#include "common/controls/Hints.h"
#include "common/controls/ToolbarIcons.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

QVBoxLayout *pageLayout(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QAction *addButton(QToolBar *toolbar, int image, const QString &text, const QString &hint)
{
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction *action = toolbar->addAction(ToolbarIcon24(image), text);
    applyHint(action, hint);
    return action;
}
