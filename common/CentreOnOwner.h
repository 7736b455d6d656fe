#pragma once
// Dialogs of the frame open centred on the main window that asked for them,
// moved as little as it takes to be wholly on that window's screen.
class QWidget;

void CentreOnOwner(QWidget *dialog, const QWidget *owner);

// Dialogs that belong to no window in particular open centred on the screen.
void CentreOnScreen(QWidget *dialog);
