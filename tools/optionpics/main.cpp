// Writes the four pictures of the calculation-options dialog as 142 x 66 PNG
// files into the folder given: AREA1 and AREA2 for the two area methods, WP2
// and WP1 for the two wetted-perimeter methods.
#include "platform/WinCanvas.h"
#include "rivermodel/RiverSections.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <functional>

namespace {

constexpr int Width = 142;
constexpr int Height = 66;
constexpr int Ground = Height - 4; // bottom of the sand

void fillShape(WinCanvas &c, const QColor &colour, const std::vector<QPoint> &points)
{
    c.Pen.Style = WinPenStyle::Clear;
    c.Brush.Style = WinBrushStyle::Solid;
    c.Brush.Color = colour;
    c.polygon(points);
    c.Pen.Style = WinPenStyle::Solid;
}

void line(WinCanvas &c, QPoint from, QPoint to)
{
    c.moveTo(from.x(), from.y());
    c.lineTo(to.x(), to.y());
}

void polyline(WinCanvas &c, const std::vector<QPoint> &points)
{
    c.polyline(points);
    const QPoint last = points.back();
    c.rectangle(last.x(), last.y(), last.x() + 1, last.y() + 1); // the end pixel a line leaves out
}

// Text centred on x with its top at y, on a clear background.
void label(WinCanvas &c, int x, int y, const QString &text)
{
    c.Brush.Style = WinBrushStyle::Clear;
    c.textOut(x - c.textWidth(text) / 2, y, text);
}

// A double-headed arrow between two points on a horizontal or vertical line.
void arrow(WinCanvas &c, QPoint a, QPoint b)
{
    line(c, a, b);
    const bool horizontal = a.y() == b.y();
    for (const auto &[tip, sign] : {std::pair{a, 1}, std::pair{b, -1}}) {
        const QPoint side = horizontal ? QPoint(3 * sign, 3) : QPoint(3, 3 * sign);
        const QPoint other = horizontal ? QPoint(3 * sign, -3) : QPoint(-3, 3 * sign);
        line(c, tip, tip + side);
        line(c, tip, tip + other);
    }
}

// A channel section: water from the surface down to the bed, sand below.
void section(WinCanvas &c, int surface, const std::vector<QPoint> &bed)
{
    std::vector<QPoint> water = bed;
    fillShape(c, WaterColour, water);
    std::vector<QPoint> sand{{0, surface}};
    sand.insert(sand.end(), bed.begin(), bed.end());
    sand.insert(sand.end(), {{Width - 1, surface}, {Width - 1, Ground}, {0, Ground}});
    fillShape(c, SandColour, sand);
    line(c, QPoint(0, surface), bed.front());
    polyline(c, bed);
    line(c, bed.back(), QPoint(Width - 1, surface));
}

void drawArea1(WinCanvas &c)
{
    const int surface = 22;
    const std::vector<QPoint> bed{{10, 22}, {22, 40}, {50, 50}, {80, 48}, {100, 36}, {112, 22}};
    section(c, surface, bed);
    label(c, 61, 0, "w");
    arrow(c, QPoint(10, 16), QPoint(112, 16));
    c.Pen.Style = WinPenStyle::Dash;
    line(c, QPoint(10, 38), QPoint(126, 38)); // the mean depth
    c.Pen.Style = WinPenStyle::Solid;
    arrow(c, QPoint(124, surface), QPoint(124, 38));
    label(c, 134, 23, "d");
}

// Four pieces of one section side by side with "+" between them: each piece
// is drawn by draw(left, right, depth at left, depth at right).
void pieces(WinCanvas &c, const QString &equation, const std::function<void(int, int, int, int)> &draw)
{
    label(c, Width / 2, 2, equation);
    const int depths[] = {0, 16, 24, 18, 0};
    const int piece = 24;
    const int gap = 12;
    for (int i = 0; i < 4; ++i) {
        const int left = 5 + i * (piece + gap);
        draw(left, left + piece, depths[i], depths[i + 1]);
        if (i < 3)
            label(c, left + piece + gap / 2, 26, "+");
    }
}

void drawArea2(WinCanvas &c)
{
    const int top = 24;
    pieces(c, "A = a1 + a2 + a3 + a4", [&](int left, int right, int d0, int d1) {
        c.Brush.Style = WinBrushStyle::Solid;
        c.Brush.Color = WaterColour;
        c.polygon({{left, top}, {right, top}, {right, top + d1}, {left, top + d0}});
    });
}

void drawWp1(WinCanvas &c)
{
    const int top = 24;
    pieces(c, "wp = p1 + p2 + p3 + p4", [&](int left, int right, int d0, int d1) {
        fillShape(c, SandColour, {{left, top + d0}, {right, top + d1}, {right, Ground}, {left, Ground}});
        polyline(c, {{left, top + d0}, {right, top + d1}});
    });
}

void drawWp2(WinCanvas &c)
{
    label(c, Width / 2, 2, "wp = w + d + d");
    const int surface = 22;
    const int bottom = 44;
    section(c, surface, {{34, surface}, {34, bottom}, {108, bottom}, {108, surface}});
    label(c, 71, bottom + 3, "w");
    label(c, 26, 26, "d");
    label(c, 117, 26, "d");
}

bool write(const QString &folder, const char *name, void (*draw)(WinCanvas &))
{
    QImage image(Width, Height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter, 96, 96);
        canvas.Font.Name = QStringLiteral("arial");
        canvas.Font.Height = -11;
        draw(canvas);
    }
    const QString path = QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".png"));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "tidemark-optionpics: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Run by the build, without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tidemark-optionpics FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const bool ok = write(folder, "AREA1", drawArea1) && write(folder, "AREA2", drawArea2)
        && write(folder, "WP1", drawWp1) && write(folder, "WP2", drawWp2);
    return ok ? 0 : 1;
}
