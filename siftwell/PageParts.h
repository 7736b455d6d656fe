#pragma once
// Pieces every page of the Siftwell window is built from.
#include <QString>

class QAction;
class QToolBar;
class QVBoxLayout;
class QWidget;

// A page's column: its toolbar and contents edge to edge.
QVBoxLayout *pageLayout(QWidget *page);

// A captioned toolbar button, its caption beside its picture.
QAction *addButton(QToolBar *toolbar, int image, const QString &text, const QString &hint);
