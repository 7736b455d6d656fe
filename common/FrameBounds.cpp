#include "FrameBounds.h"

#include <QWidget>

void SetFrameBounds(QWidget &window, const WinRect &bounds)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    window.move(bounds.Left, bounds.Top);
    window.resize(bounds.width() - (outer.width() - inner.width()),
                  bounds.height() - (outer.height() - inner.height()));
}
