#pragma once
// A menu command whose handler belongs to work not yet built into the program:
// the item is in its place, with its text, and disabled until that work
// connects and enables it.
#include <QAction>

QAction *PendingCommand(const QString &text, QObject *owner);
