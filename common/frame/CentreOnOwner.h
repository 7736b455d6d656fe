#pragma once
// Dialogs of the frame open centred on the main window that asked for them,
// moved as little as it takes to be wholly on that window's screen.
#include <QRect>
#include <QSize>

class QObject;
class QWidget;

// The outer frame of a window of clientSize centred on owner's outer frame,
// no larger than owner's screen and kept on it. The new window's frame is
// taken to be the owner's, which is known already.
QRect CentredFrame(const QWidget &owner, QSize clientSize);

// Centres dialog on owner's window; called as the dialog shows, it centres it
// again once the window manager has framed it, so the frame, not the bare
// client area, is what ends up centred.
void CentreOnOwner(QWidget *dialog, const QWidget *owner);

// From now until lifetime ends, every dialog with an owner that has not
// placed itself is centred on its owner's window as it shows, frame and all:
// message boxes, font and option dialogs and the like.
void CentreOwnedDialogs(QObject *lifetime);

// Dialogs that belong to no window in particular open centred on the screen.
void CentreOnScreen(QWidget *dialog);
