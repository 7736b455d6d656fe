#pragma once
// Dialogs of the frame open centred on the main window that asked for them.
class QWidget;

void CentreOnOwner(QWidget *dialog, const QWidget *owner);
