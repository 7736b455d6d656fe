#pragma once
// Toolbar buttons with images of the 24-pixel toolbar image list, looked up by
// their index in that list. Until the list is built into a program the lookup
// finds nothing and the buttons show their captions alone.
#include <QIcon>
#include <QString>

class QToolButton;
class QWidget;

QIcon ToolbarIcon24(int index);
// The same from the 16-pixel list, for the small buttons beside edit boxes.
QIcon ToolbarIcon16(int index);

// A button with a caption and, where the image list has it, image imageIndex.
QToolButton *ToolbarButton(const QString &text, int imageIndex, QWidget *parent);
