#pragma once
// The Windows-style canvas that views, diagrams, illustrations and printed
// pages draw on. The drawing code was designed around its rules, so they hold
// whatever lies behind it:
// - rectangles are WinRect, right and bottom just outside;
// - a line does not draw its end pixel;
// - shapes are drawn without antialiasing;
// - a font height follows the Windows convention: negative is the character
//   height in pixels, positive is the cell height (ascent + descent), 0 the
//   default (8 points at the canvas's vertical resolution);
// - a pie runs counter-clockwise from the radial through its start point to
//   the radial through its end point; equal radials give the whole ellipse;
// - a pen wider than one pixel has round ends and joins;
// - textOut places the top-left corner of the text cell; a rotated font turns
//   about that point; with a solid brush the cell's background is painted;
// - the resolution belongs to the canvas and is given by whoever makes it.
//
// The canvas's state (Pen, Brush, Font) is public and read at each call, the
// way the drawing code sets it just before drawing.
#include "platform/WinRect.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QFont;
class QFontMetrics;
class QImage;
class QPainter;

enum class WinPenStyle { Solid, Dash, Dot, Clear };

// How the pen's pixels meet the picture. Xor turns each pixel's red, green and
// blue bits over where the pen's colour has them set and leaves alpha alone,
// so drawing the same line twice restores the picture (the cross-section's
// crosshair moves that way). It applies to lines (lineTo, polyline) on raster
// images.
enum class WinPenMode { Copy, Xor };

struct WinPen {
    QColor Color = Qt::black;
    int Width = 1; // 0 draws one pixel wide, as 1 does
    WinPenStyle Style = WinPenStyle::Solid;
    WinPenMode Mode = WinPenMode::Copy;

    friend bool operator==(const WinPen &a, const WinPen &b)
    {
        return a.Color == b.Color && a.Width == b.Width && a.Style == b.Style && a.Mode == b.Mode;
    }
    friend bool operator!=(const WinPen &a, const WinPen &b) { return !(a == b); }
};

enum class WinBrushStyle { Solid, Clear };

struct WinBrush {
    QColor Color = Qt::white;
    WinBrushStyle Style = WinBrushStyle::Solid;

    bool isClear() const { return Style == WinBrushStyle::Clear; }
    friend bool operator==(const WinBrush &a, const WinBrush &b) { return a.Color == b.Color && a.Style == b.Style; }
    friend bool operator!=(const WinBrush &a, const WinBrush &b) { return !(a == b); }
};

struct WinFont {
    QString Name = QStringLiteral("arial");
    int Height = 0;     // Windows convention, see above
    int Escapement = 0; // tenths of a degree, counter-clockwise; 900 reads upward
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor Color = Qt::black;

    friend bool operator==(const WinFont &a, const WinFont &b)
    {
        return a.Name == b.Name && a.Height == b.Height && a.Escapement == b.Escapement && a.Bold == b.Bold
            && a.Italic == b.Italic && a.Underline == b.Underline && a.Color == b.Color;
    }
    friend bool operator!=(const WinFont &a, const WinFont &b) { return !(a == b); }
};

// The installed family that stands for a face name the drawing code asks for:
// "arial" (in any case) is Liberation Sans; other names pass through.
QString WinFontFamily(const QString &face);

class WinCanvas {
public:
    WinCanvas(int ppiX, int ppiY) : ppiX_(ppiX), ppiY_(ppiY) {}
    virtual ~WinCanvas() = default;
    WinCanvas(const WinCanvas &) = delete;
    WinCanvas &operator=(const WinCanvas &) = delete;

    WinPen Pen;
    WinBrush Brush;
    WinFont Font;

    int ppiX() const { return ppiX_; }
    int ppiY() const { return ppiY_; }
    QPoint penPos() const { return penPos_; }

    virtual int textWidth(const QString &text) = 0;
    virtual int textHeight(const QString &text) = 0; // ascent + descent of the font
    virtual void textOut(int x, int y, const QString &text) = 0;

    virtual void rectangle(const WinRect &r) = 0;                 // pen outline, brush inside
    virtual void fillRect(const WinRect &r) = 0;                  // brush only
    virtual void frameRect(const WinRect &r) = 0;                 // one-pixel border in the brush colour
    virtual void ellipse(const WinRect &r) = 0;                   // inscribed in r
    virtual void polygon(const std::vector<QPoint> &points) = 0;  // closed, pen outline, brush inside
    virtual void polyline(const std::vector<QPoint> &points) = 0; // open, pen only, last pixel left out
    virtual void draw(int x, int y, const QImage &image) = 0;     // unscaled, top-left corner at (x, y)
    // The sector of the ellipse inscribed in r between the radials through
    // start and end: pen outline, brush inside.
    virtual void pie(const WinRect &r, QPoint start, QPoint end) = 0;
    // Everything drawn afterwards stays inside the ellipse inscribed in r,
    // until removeClip.
    virtual void clipToEllipse(const WinRect &r) = 0;
    virtual void removeClip() = 0;
    // A picture made by other code (a chart, a photograph, notes) drawn into
    // r: the routine paints on a painter clipped to r, in the canvas's
    // coordinates. tag names what is drawn, for canvases that only record.
    using EmbeddedRoutine = std::function<void(QPainter &painter)>;
    virtual void drawEmbedded(const WinRect &r, const QString &tag, const EmbeddedRoutine &paint) = 0;

    void rectangle(int left, int top, int right, int bottom) { rectangle(WinRect(left, top, right, bottom)); }
    void ellipse(int left, int top, int right, int bottom) { ellipse(WinRect(left, top, right, bottom)); }
    void moveTo(int x, int y) { penPos_ = QPoint(x, y); }
    // A line from the pen position to (x, y), without its end pixel; the pen
    // position moves to (x, y).
    void lineTo(int x, int y)
    {
        const QPoint from = penPos_;
        penPos_ = QPoint(x, y);
        drawLine(from, penPos_);
    }

protected:
    virtual void drawLine(QPoint from, QPoint to) = 0;

private:
    int ppiX_;
    int ppiY_;
    QPoint penPos_;
};

// The Qt font for a canvas font at a canvas resolution, with the Windows
// height convention resolved to a pixel size.
QFont QFontForWinFont(const WinFont &font, int ppiY);

// How a PainterCanvas measures text. Device: against its painter's device,
// as the device will draw it. Font: from the font at its pixel size alone,
// so that a page measures alike on a preview panel and on the printer.
enum class TextMeasure { Device, Font };

// Draws through any QPainter: on a QImage, a QSvgGenerator or a printer page
// opened by the printing code. The painter must stay active while the canvas
// is used; the canvas leaves the painter's state as it found it.
class PainterCanvas : public WinCanvas {
public:
    PainterCanvas(QPainter &painter, int ppiX, int ppiY, TextMeasure measure = TextMeasure::Device);
    ~PainterCanvas() override;

    int textWidth(const QString &text) override;
    int textHeight(const QString &text) override;
    void textOut(int x, int y, const QString &text) override;
    void rectangle(const WinRect &r) override;
    void fillRect(const WinRect &r) override;
    void frameRect(const WinRect &r) override;
    void ellipse(const WinRect &r) override;
    void polygon(const std::vector<QPoint> &points) override;
    void polyline(const std::vector<QPoint> &points) override;
    void draw(int x, int y, const QImage &image) override;
    void pie(const WinRect &r, QPoint start, QPoint end) override;
    void clipToEllipse(const WinRect &r) override;
    void removeClip() override;
    void drawEmbedded(const WinRect &r, const QString &tag, const EmbeddedRoutine &paint) override;
    using WinCanvas::ellipse;
    using WinCanvas::rectangle;

protected:
    void drawLine(QPoint from, QPoint to) override;

private:
    struct Cache;
    QFontMetrics metrics(const QFont &font) const;
    const QFont &qfont();
    void usePen();
    // Half a point in canvas pixels.
    qreal halfPoint() const;
    void useBrush();

    QPainter &painter_;
    TextMeasure measure_;
    std::unique_ptr<Cache> cache_;
};

// Records every call with its arguments and the pen, brush and font in force,
// with fixed metrics (every character 9 pixels wide, text 13 pixels high), so
// that geometry tests do not depend on the installed fonts.
class RecordingCanvas : public WinCanvas {
public:
    static constexpr int CharWidth = 9;
    static constexpr int CellHeight = 13;

    enum class Op {
        TextOut,
        Rectangle,
        FillRect,
        FrameRect,
        Ellipse,
        Polygon,
        Polyline,
        LineTo,
        Draw,
        Pie,
        ClipToEllipse,
        RemoveClip,
        Embedded
    };
    struct Call {
        Op op;
        WinRect rect; // Rectangle, FillRect, FrameRect, Ellipse, Pie, ClipToEllipse; Draw: the image's place
        std::vector<QPoint> points; // Polygon, Polyline; LineTo: from, to; TextOut: (x, y); Pie: start, end
        QString text;               // TextOut; Embedded: the tag
        WinPen pen;
        WinBrush brush;
        WinFont font;
    };

    explicit RecordingCanvas(int ppiX = 96, int ppiY = 96) : WinCanvas(ppiX, ppiY) {}

    int textWidth(const QString &text) override { return CharWidth * static_cast<int>(text.size()); }
    int textHeight(const QString &) override { return CellHeight; }
    void textOut(int x, int y, const QString &text) override;
    void rectangle(const WinRect &r) override;
    void fillRect(const WinRect &r) override;
    void frameRect(const WinRect &r) override;
    void ellipse(const WinRect &r) override;
    void polygon(const std::vector<QPoint> &points) override;
    void polyline(const std::vector<QPoint> &points) override;
    void draw(int x, int y, const QImage &image) override;
    void pie(const WinRect &r, QPoint start, QPoint end) override;
    void clipToEllipse(const WinRect &r) override;
    void removeClip() override;
    // Records the tag and the rectangle without running the routine.
    void drawEmbedded(const WinRect &r, const QString &tag, const EmbeddedRoutine &paint) override;
    using WinCanvas::ellipse;
    using WinCanvas::rectangle;

    const std::vector<Call> &calls() const { return calls_; }
    std::vector<Call> callsOf(Op op) const;
    void clear() { calls_.clear(); }

protected:
    void drawLine(QPoint from, QPoint to) override;

private:
    void record(Op op, const WinRect &rect, std::vector<QPoint> points = {}, const QString &text = {});

    std::vector<Call> calls_;
};
