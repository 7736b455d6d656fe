/*
 * Shows a window, waits at most 500 ms for it to be exposed, then paints it at once.
 */
#include "common/frame/PaintAtOnce.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <QWindow>

void PaintAtOnce(QWidget *window)
{
    constexpr int ExposeWaitMs = 500;
    window->show();
    const QDeadlineTimer deadline(ExposeWaitMs);
    // A window without a native handle skips the wait.
    while (window->windowHandle() && !window->windowHandle()->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    window->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
