#pragma once
// Toolbar buttons and menu items with pictures of the image lists (TDataMod),
// looked up by their index in a list.
#include <QIcon>
#include <QString>

class QToolButton;
class QWidget;

QIcon ToolbarIcon24(int index); // toolbars, tabs, dialog buttons
QIcon ToolbarIcon16(int index); // menu items

// A button with a caption and, where the image list has it, image imageIndex
// beside it.
QToolButton *ToolbarButton(const QString &text, int imageIndex, QWidget *parent);
