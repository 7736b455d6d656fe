#pragma once
// Hints of controls and menu items hold a short and a long text separated by a
// vertical bar ("Open|Opens an existing file"): the tooltip shows the short
// one, the main window's status line the long one. A hint without a bar is
// used whole for both.
#include <QString>

class QAction;
class QWidget;

struct HintTexts {
    QString tooltip;
    QString statusLine;
};

HintTexts SplitHint(const QString &hint);
void applyHint(QAction *action, const QString &hint);
void applyHint(QWidget *widget, const QString &hint);
