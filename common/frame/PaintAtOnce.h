#pragma once
// Shows a window and paints it before the program goes on with work that
// holds up the event loop: the window system has to map it first. The wait
// is bounded, so a window system that never reports the window as exposed
// delays what follows by no more than half a second.
class QWidget;

void PaintAtOnce(QWidget *window);
