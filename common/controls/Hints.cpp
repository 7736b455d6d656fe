/*
 * Splits hints at their first bar and puts both halves on actions or widgets.
 */
#include "common/controls/Hints.h"

#include <QAction>
#include <QWidget>

HintTexts SplitHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return {hint, hint};
    // Only the first bar splits: "A|B|C" gives tooltip "A" and status text "B|C".
    return {hint.left(bar), hint.mid(bar + 1)};
}

void applyHint(QAction *action, const QString &hint)
{
    const HintTexts texts = SplitHint(hint);
    action->setToolTip(texts.tooltip);
    action->setStatusTip(texts.statusLine);
}

void applyHint(QWidget *widget, const QString &hint)
{
    const HintTexts texts = SplitHint(hint);
    widget->setToolTip(texts.tooltip);
    widget->setStatusTip(texts.statusLine);
}
