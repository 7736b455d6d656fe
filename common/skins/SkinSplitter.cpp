/*
 * SkinSplitter's handles fill themselves through MainFrame::DoSplitterPaint and, when the splitter
 * asks for it, draw a three-dot grip on top.
 */
#include "common/skins/SkinSplitter.h"

#include "common/frame/MainFrame.h"

#include <QPainter>

namespace {

class SkinSplitterHandle : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent *) override
    {
        MainFrame::DoSplitterPaint(this);
        // The cast holds because these handles are made only by SkinSplitter::createHandle, with
        // that splitter as their splitter.
        if (static_cast<const SkinSplitter *>(splitter())->gripShown())
            paintGrip();
    }

private:
    // Three dots across the middle, so that the handle reads as one.
    void paintGrip()
    {
        constexpr int Dots = 3;
        constexpr int Dot = 2;
        constexpr int Gap = 4;
        // A horizontal splitter's handle is a vertical bar, so its thickness is the width; below
        // four pixels no grip is drawn.
        const int thickness = orientation() == Qt::Horizontal ? width() : height();
        if (thickness < Dot + 2)
            return;
        QPainter painter(this);
        const QPoint centre = rect().center();
        // i runs -1, 0, 1: with a centre y of 50 the 2-by-2 dots start at y 45, 49 and 53.
        for (int i = -(Dots / 2); i <= Dots / 2; ++i) {
            const QPoint step = orientation() == Qt::Horizontal ? QPoint(0, i * Gap) : QPoint(i * Gap, 0);
            painter.fillRect(QRect(centre + step - QPoint(Dot / 2, Dot / 2), QSize(Dot, Dot)),
                             palette().color(QPalette::Dark));
        }
    }
};

} // namespace

SkinSplitter::SkinSplitter(Qt::Orientation orientation, QWidget *parent) : QSplitter(orientation, parent) {}

QSplitterHandle *SkinSplitter::createHandle()
{
    return new SkinSplitterHandle(orientation(), this);
}
