#pragma once
// The caliper's scale under the 3-D pebble view: a strip of millimetre ticks
// that slides under a fixed red reading line, with the jaws' blocks.
#include <QWidget>

class QPainter;

// Draws the scale for an opening of reading scene units (10 x reading mm)
// onto a width x height picture at (0, 0).
void DrawRuler(QPainter &painter, int width, int height, float reading, const QPalette &palette);

class TRulePic : public QWidget {
    Q_OBJECT

public:
    explicit TRulePic(QWidget *parent = nullptr);
    void setReading(float reading);
    float reading() const { return reading_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void redraw();

    float reading_ = 0;
    QPixmap backBuffer_;
};
