#pragma once
// The splitter of the main windows: its handles are filled with the current
// skin's splitter colour (MainFrame::DoSplitterPaint), whatever the style.
#include <QSplitter>

class SkinSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit SkinSplitter(Qt::Orientation orientation, QWidget *parent = nullptr);

    // Handles marked with a grip, for a splitter whose handle a user would
    // not otherwise find; set before the widgets are added.
    void setGripShown(bool shown) { gripShown_ = shown; }
    bool gripShown() const { return gripShown_; }

protected:
    QSplitterHandle *createHandle() override;

private:
    bool gripShown_ = false;
};
