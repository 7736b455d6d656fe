#pragma once
// The splitter of the main windows: its handles are filled with the current
// skin's splitter colour (MainFrame::DoSplitterPaint), whatever the style.
#include <QSplitter>

class SkinSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit SkinSplitter(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    QSplitterHandle *createHandle() override;
};
