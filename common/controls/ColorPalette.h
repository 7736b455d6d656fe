#pragma once
// A button that drops down a grid of fixed colours, for the graph dialogs'
// point, line and bar colours. There is no custom-colour dialog: the grid is
// the whole choice.
#include <QColor>
#include <QList>
#include <QToolButton>

class TColorPalette : public QToolButton {
    Q_OBJECT
public:
    explicit TColorPalette(QWidget *parent = nullptr);

    // The colours of the grid, row by row.
    static const QList<QColor> &colors();

    QColor color() const { return color_; }
    // Sets the colour without signalling, as a dialog does when it opens.
    void setColor(const QColor &color) { color_ = color; }
    // Chooses a colour as a click on its cell does.
    void choose(const QColor &color);

signals:
    void colorChanged(const QColor &color);

private:
    QColor color_ = Qt::black;
};
