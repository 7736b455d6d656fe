#pragma once
// The site photograph as the notes page shows it: scaled to fit the view,
// keeping its proportions, anchored at the top left.
#include <QImage>
#include <QWidget>

class PhotoView : public QWidget {
    Q_OBJECT

public:
    explicit PhotoView(Qt::TransformationMode resampling, QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    void clear() { setPicture(QImage()); }
    const QImage &picture() const { return picture_; }
    // Where the picture is drawn in a view of the given size.
    static QRect fittedRect(QSize picture, QSize view);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Qt::TransformationMode resampling_;
    QImage picture_;
    QImage scaled_; // the picture at the view's size, made once per size
};
