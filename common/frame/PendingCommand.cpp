/*
 * Creates a disabled action with the given text, owned by owner.
 */
#include "common/frame/PendingCommand.h"

QAction *PendingCommand(const QString &text, QObject *owner)
{
    auto *action = new QAction(text, owner);
    action->setEnabled(false);
    return action;
}
