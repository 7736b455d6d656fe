/*
 * Lays out Gravelon's stack of eleven sieves (phi -5 to 4 above a pan), draws it with the balance,
 * the falling sample and a status line into a fresh image that is presented at once, and works out
 * what share of a 1 kg sample each sieve holds at a given distance downstream. The sieves'
 * rectangles are shared by the drawing, hit-testing and drag code, and a sieve dropped on the
 * balance sets the reading from FState and FFractions. LayoutSieves, called from the constructor,
 * sizes FFractions, so it must run before DistributeSample indexes into it.
 */
#include "bedloadmodel/SivSim.h"

#include "bedloadmodel/QbAConst.h"
#include "platform/NumberFormat.h"
#include "platform/Numeric.h"
#include "platform/PictureSurface.h"
#include "platform/WinCanvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int StackLeft = 40;
constexpr int SieveTotal = 11; // phi -5 .. 4 and the pan
constexpr int Steps = 101;     // sizes sampled from 0 to 6 times the scale

const QColor White = QColor::fromRgba(0xFFFFFFFF);
const QColor Black = QColor::fromRgba(0xFF000000);
const QColor PanGrey = QColor::fromRgba(0xFFE2E2E2);
const QColor BodyBlue = QColor::fromRgba(0xFFC0E1FF);
const QColor SieveOrange = QColor::fromRgba(0xFFFFA448);
const QColor FrameGrey = QColor::fromRgba(0xFF3F3F3F);

// Leaves this brush and pen on the canvas, so later text calls set their own brush style.
void FilledFrame(WinCanvas &canvas, const WinRect &rect, const QColor &fill)
{
    canvas.Brush = {fill, WinBrushStyle::Solid};
    canvas.Pen = {Black, 1, WinPenStyle::Solid};
    canvas.rectangle(rect);
}

// Texts have no background: the cell is not painted.
void ClearText(WinCanvas &canvas, int x, int y, const QString &text)
{
    // Only the style changes and it stays Clear afterwards, which is why every fill sets the whole
    // brush again.
    canvas.Brush.Style = WinBrushStyle::Clear;
    canvas.textOut(x, y, text);
}

QString SieveLabel(int32_t phi)
{
    // LayoutSieves numbers the last sieve phi 5, so it alone is labelled "pan".
    return phi >= 5 ? QStringLiteral("pan") : QStringLiteral("phi %1").arg(phi);
}

// StateFalling and unknown states give "", and Draw then writes no status.
QString StatusText(uint8_t state)
{
    switch (state) {
    case TSivSim::StateEmpty: return QStringLiteral("All sieves empty");
    case TSivSim::StateOnTop: return QStringLiteral("Sample added to top sieve. Now shake the sieves");
    case TSivSim::StateDistributed: return QStringLiteral("Sample distributed through the sieves");
    default: return QString();
    }
}

} // namespace

TSivSim::TSivSim(PictureSurface &surface, int boxWidth, int boxHeight, float scale)
    : FSurface(&surface), FBoxWidth(boxWidth), FBoxHeight(boxHeight), FScale(scale)
{
    // At scale 1.5 a sieve is 90 by 30.
    FSieveWidth = Scaled(60);
    FSieveHeight = Scaled(20);
    // At scale 1 the stack runs from 300 - 11 * 20 = 80 down to 300.
    LayoutSieves(StackLeft, Scaled(300));
    // The drop zone's bottom edge is the top of the balance that DrawBalance draws from
    // Scaled(255) down, so a sieve put on it sits on the pan.
    FBalanceRect = WinRect(Scaled(180), Scaled(220), Scaled(300), Scaled(255));
    // A missing picture only means that the sample is not drawn.
    FSample = QImage(QStringLiteral(":/SOIL"));
}

int TSivSim::Scaled(int value) const
{
    return static_cast<int>(Round(Extended(value) * FScale));
}

void TSivSim::LayoutSieves(int left, int bottom)
{
    FFirstPhi = -5;
    FLastPhi = 5;
    FStackRect = WinRect(left, bottom - SieveTotal * FSieveHeight, left + FSieveWidth, bottom);
    // Every entry is overwritten by the loop, so any earlier layout leaves nothing behind.
    FSieves.resize(SieveTotal);
    for (int i = 0; i < SieveTotal; ++i) {
        FSieves[i].Phi = FFirstPhi + i;
        FSieves[i].Rect = RestRect(i);
    }
    // One fraction per sieve, by the same index as FSieves.
    FFractions.assign(SieveTotal, 0.0f);
}

WinRect TSivSim::RestRect(int index) const
{
    // Index 0, the coarsest sieve, rests on top; at scale 1 the pan (index 10) rests at 280..300.
    const int top = FStackRect.Top + index * FSieveHeight;
    return WinRect(FStackRect.Left, top, FStackRect.Left + FSieveWidth, top + FSieveHeight);
}

// Centred on the drop zone, standing on its bottom edge.
WinRect TSivSim::OnBalanceRect() const
{
    // At scale 1: centre 240, so the sieve spans 210..270 and 235..255.
    const int centre = (FBalanceRect.Left + FBalanceRect.Right) / 2;
    return WinRect(centre - FSieveWidth / 2, FBalanceRect.Bottom - FSieveHeight, centre + FSieveWidth / 2,
                   FBalanceRect.Bottom);
}

void TSivSim::Paint()
{
    // The painter's scope ends before present, so the image is finished when it is handed over.
    QImage picture(FBoxWidth, FBoxHeight, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        PainterCanvas canvas(painter, 96, 96);
        Draw(canvas);
    }
    FSurface->present(picture);
}

void TSivSim::Draw(WinCanvas &canvas) const
{
    canvas.Brush = {White, WinBrushStyle::Solid};
    canvas.fillRect(WinRect(0, 0, FBoxWidth, FBoxHeight));

    // Drawn before the sieves, so the stack hides the part that overlaps it.
    if (FSampleBottom > 0 && !FSample.isNull())
        canvas.draw((FStackRect.Left + FStackRect.Right - FSample.width()) / 2, FSampleBottom - FSample.height(),
                    FSample);

    DrawBalance(canvas);
    DrawSieves(canvas);

    const QString caption = QStringLiteral("sieves");
    // The caption's top is the stack's bottom edge, so it sits just under the pan.
    ClearText(canvas, (FStackRect.Left + FStackRect.Right - canvas.textWidth(caption)) / 2, FStackRect.Bottom, caption);
    const QString status = StatusText(FState);
    if (!status.isEmpty())
        ClearText(canvas, 4, 4, status);

    // Last, so the frame is over anything drawn near the border.
    canvas.Brush = {FrameGrey, WinBrushStyle::Solid};
    canvas.frameRect(WinRect(0, 0, FBoxWidth, FBoxHeight));
}

void TSivSim::DrawBalance(WinCanvas &canvas) const
{
    const int x = Scaled(180);
    const int y = Scaled(255);
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.Height = Scaled(24);
    canvas.Font.Bold = true;
    canvas.Font.Color = Qt::red;

    FilledFrame(canvas, WinRect(x + Scaled(20), y, x + Scaled(100), y + Scaled(10)), PanGrey);
    FilledFrame(canvas, WinRect(x, y + Scaled(10), x + Scaled(120), y + Scaled(45)), BodyBlue);
    FilledFrame(canvas, WinRect(x + Scaled(20), y + Scaled(15), x + Scaled(100), y + Scaled(40)), White);

    const QString reading = FormatNumber("%f", FReading);
    const int centreX = x + Scaled(60);
    const int centreY = y + Scaled(27);
    ClearText(canvas, centreX - canvas.textWidth(reading) / 2, centreY - canvas.textHeight(reading) / 2, reading);

    // DrawSieves sets the font name and height only, so bold and red are undone here for its
    // labels.
    canvas.Font.Bold = false;
    canvas.Font.Color = Black;
}

void TSivSim::DrawSieves(WinCanvas &canvas) const
{
    canvas.Font.Name = QStringLiteral("arial");
    // Truncated, not rounded as in Scaled: at scale 1.5 the height is -18.
    canvas.Font.Height = -static_cast<int>(Trunc(Extended(12) * FScale));
    for (const TSivSieve &sieve : FSieves) {
        // The shake moves only what is drawn; SieveAt still tests the stored place.
        const WinRect rect(sieve.Rect.Left + FShakeOffset, sieve.Rect.Top, sieve.Rect.Right + FShakeOffset,
                           sieve.Rect.Bottom);
        FilledFrame(canvas, rect, SieveOrange);
        const QString label = SieveLabel(sieve.Phi);
        ClearText(canvas, (rect.Left + rect.Right - canvas.textWidth(label)) / 2,
                  (rect.Top + rect.Bottom - canvas.textHeight(label)) / 2, label);
    }
}

int TSivSim::SieveAt(int x, int y)
{
    for (int i = 0; i < SieveCount(); ++i) {
        const WinRect &rect = FSieves[i].Rect;
        if (rect.contains(x, y)) {
            // The grip is kept so DragSieve holds the same point under the cursor.
            FGrabX = x - rect.Left;
            FGrabY = y - rect.Top;
            return i;
        }
    }
    return -1;
}

void TSivSim::DragSieve(int index, int x, int y)
{
    if (!ValidIndex(index))
        return;
    // Gripped 10, 5 into the sieve with the cursor at 100, 100: the sieve's corner goes to 90, 95.
    const int left = x - FGrabX;
    const int top = y - FGrabY;
    FSieves[index].Rect = WinRect(left, top, left + FSieveWidth, top + FSieveHeight);
    Paint();
}

// The balance shows the empty sieve plus what it holds: the whole sample on the
// top sieve before shaking, its share after.
void TSivSim::DropSieve(int index, int x, int y)
{
    if (!ValidIndex(index))
        return;
    WinRect rect;
    // The cursor's point decides, not the sieve's rectangle.
    if (FBalanceRect.contains(x, y)) {
        rect = OnBalanceRect();
        FReading = EmptySieveWeight(FSieves[index].Phi);
        // Before shaking only the top sieve (index 0) holds the sample; after, a fraction of 0.25
        // adds 250 g.
        if (FState == StateOnTop && index == 0)
            FReading = Single(Extended(FReading) + 1000);
        else if (FState == StateDistributed)
            FReading = Single(Extended(FReading) + 1000 * Extended(FFractions[index]));
    } else {
        rect = RestRect(index);
        // A sieve back at rest takes the balance back to 0.
        FReading = 0;
    }
    // Any other sieve left on the balance goes back to rest.
    RestackSieves(index, rect);
    Paint();
}

// At most one sieve is ever out of the stack.
void TSivSim::RestackSieves(int index, const WinRect &rect)
{
    for (int i = 0; i < SieveCount(); ++i)
        FSieves[i].Rect = i == index ? rect : RestRect(i);
}

void TSivSim::ResetSieves()
{
    // -1 matches no sieve, so all return to rest.
    RestackSieves(-1, WinRect());
    FReading = 0;
    Paint();
}

void TSivSim::SetSampleHeight(int y)
{
    ChangeAndPaint(FSampleBottom, y);
}

void TSivSim::SetShakeOffset(int x)
{
    ChangeAndPaint(FShakeOffset, x);
}

// An unchanged value costs no paint: the window's loops call the setters at
// every step.
void TSivSim::ChangeAndPaint(int &field, int value)
{
    if (field == value)
        return;
    field = value;
    Paint();
}

void TSivSim::SetDistance(float km)
{
    // An equal distance keeps the present fractions.
    if (km == FDistance)
        return;
    FDistance = km;
    // DistributeSample adds into the fractions, so they start from zero.
    ClearFractions();
    DistributeSample();
}

void TSivSim::ClearFractions()
{
    std::fill(FFractions.begin(), FFractions.end(), 0.0f);
}

// The grain sizes follow a Rayleigh distribution whose scale shrinks with the
// distance downstream; each sampled size lands on the sieve that retains it.
void TSivSim::DistributeSample()
{
    // 200 mm at 0 km, about 89 mm at 1 km.
    const float scale = Single(200 * std::exp(-0.81L * FDistance));
    // With 101 steps the sizes run from 0 to 100 * step = 6 times the scale.
    const float step = Single(3 * Extended(scale) / 50);
    for (int i = 0; i < Steps; ++i) {
        const float size = Single(Extended(i) * step);
        const Extended ratio = Extended(size) / scale;
        // The Rayleigh density size / scale² · e^(-ratio²/2); times step it approximates the share
        // in that size band, and at size 0 it is 0.
        const float density = Single(size * std::exp(-0.5L * ratio * ratio) / (Extended(scale) * scale));
        const int k = SieveForSize(size);
        FFractions[k] = Single(Extended(FFractions[k]) + Extended(density) * step);
    }
}

// The first sieve from the top whose opening is not larger than the grain;
// anything finer than the last sieve falls into the pan.
int TSivSim::SieveForSize(float mm) const
{
    // The pan is excluded from the search, so only a grain finer than every sieve above reaches
    // it.
    const int pan = SieveCount() - 1;
    for (int k = 0; k < pan; ++k)
        if (PhiToMm(FSieves[k].Phi) <= mm)
            return k;
    return pan;
}
