/*
 * Gives the splitter its own handle type, whose paint event passes all painting to
 * MainFrame::DoSplitterPaint, so every handle the splitter creates is drawn by the main frame.
 */
#include "SkinSplitter.h"

#include "MainFrame.h"

namespace {

class SkinSplitterHandle : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent *) override { MainFrame::DoSplitterPaint(this); }
};

} // namespace

SkinSplitter::SkinSplitter(Qt::Orientation orientation, QWidget *parent) : QSplitter(orientation, parent) {}

QSplitterHandle *SkinSplitter::createHandle()
{
    return new SkinSplitterHandle(orientation(), this);
}
