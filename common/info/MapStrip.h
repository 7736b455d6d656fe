#pragma once
// The map strip of the two simulation programs: a picture of the whole 10 km
// river with a line per kilometre, a red marker at the site and a label with
// the distance downstream. The program gives the marker's position (its track
// bar's position, which is also the site's x on the map) and the label's
// value, and decides which presses on a kilometre line open that kilometre's
// photograph.
#include "platform/WinRect.h"

#include <QImage>
#include <QWidget>

class WinCanvas;

// The kilometre line 0..10 near x on a map of the given width, -1 for none.
// The lines stand every (width - 20) div 10 pixels from x = 0; "near" is less
// than 5 pixels away.
int MapGridLineAt(int x, int mapWidth);

// " Distance downstream 3.25 km ".
QString MapLabelText(long double km);

// The label's box under the marker at position: centred on it, but kept
// inside the map at either end.
WinRect MapLabelBox(int position, int mapWidth, int mapHeight, int textWidth, int textHeight);

// Picture (may be null), marker, label and grey frame.
void DrawMapStrip(WinCanvas &canvas, const QImage &picture, int mapWidth, int mapHeight, int position,
                  const QString &label);

class MapStripWidget : public QWidget {
    Q_OBJECT

public:
    explicit MapStripWidget(QWidget *parent = nullptr);

    void setMapSize(int width, int height);
    // The map picture; a file that cannot be read leaves the strip without one.
    void loadPicture(const QString &fileName);
    const QImage &picture() const { return picture_; }

    // Moves the marker and redraws the strip.
    void setMarker(int position, long double labelKm);
    int gridLineAt(int x) const { return MapGridLineAt(x, width()); }
    // The strip as it stands, drawn when first asked for after a change.
    const QImage &image() const;

signals:
    // A press on kilometre line `line`, with the buttons held.
    void gridLinePressed(int line, Qt::MouseButtons buttons);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void redraw();

    QImage picture_;
    // Drawn on demand: a start-up sets the size, the picture and the marker
    // in turn, and only the last of them is ever shown.
    mutable QImage buffer_;
    mutable bool stale_ = true;
    int position_ = 0;
    long double labelKm_ = 0;
};
