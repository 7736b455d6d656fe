#pragma once
// Dialogs of the frame open centred on the main window that asked for them.
class QWidget;

void CentreOnOwner(QWidget *dialog, const QWidget *owner);

// Dialogs that belong to no window in particular open centred on the screen.
void CentreOnScreen(QWidget *dialog);

// Moves a window as little as needed for its outer frame to lie on the
// screen's free area (a window larger than the area keeps its top-left).
void KeepOnScreen(QWidget *window);
