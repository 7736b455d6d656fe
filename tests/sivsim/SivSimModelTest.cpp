// Layout, sieve handling, balance readings and the sample distribution.
#include "bedloadmodel/QbAConst.h"
#include "platform/WinCanvas.h"
#include "tests/sivsim/SivSimTesting.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The rectangles drawn with the given fill, in drawing order.
std::vector<WinRect> RectanglesFilled(const RecordingCanvas &canvas, QRgb fill)
{
    // Matches the full ARGB value, alpha included.
    std::vector<WinRect> rects;
    for (const auto &call : canvas.callsOf(RecordingCanvas::Op::Rectangle))
        if (call.brush.Color.rgba() == fill)
            rects.push_back(call.rect);
    return rects;
}

// Unlike a prefix search, this requires an exact match; it returns the first match in drawing
// order, or nullptr.
const RecordingCanvas::Call *TextCall(const RecordingCanvas &canvas, const QString &text)
{
    for (const auto &call : canvas.calls())
        if (call.op == RecordingCanvas::Op::TextOut && call.text == text)
            return &call;
    return nullptr;
}

} // namespace

// From scale 1.0 to 1.5, every coordinate but the left margin of 40 is multiplied: the stack {40,
// 80, 100, 300} becomes {40, 120, 130, 450} as its width grows from 60 to 90. Both scales give 11
// sieves, from phi -5 down to the pan at phi 5, all as wide as the top one.
TEST(SivSimLayout, BothScales)
{
    const struct {
        float scale;
        WinRect stack, top, pan, dropZone, balancePan, body, window, onBalance;
        QPoint readingCentre;
        int readingHeight, labelHeight;
    } cases[] = {
        // clang-format off
        {1.0f, {40, 80, 100, 300}, {40, 80, 100, 100}, {40, 280, 100, 300}, {180, 220, 300, 255},
         {200, 255, 280, 265}, {180, 265, 300, 300}, {200, 270, 280, 295}, {210, 235, 270, 255}, {240, 282}, 24, -12},
        {1.5f, {40, 120, 130, 450}, {40, 120, 130, 150}, {40, 420, 130, 450}, {270, 330, 450, 382},
         {300, 382, 420, 397}, {270, 397, 450, 450}, {300, 404, 420, 442}, {315, 352, 405, 382}, {360, 422}, 36, -18},
        // clang-format on
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale);
        Sim s(c.scale);
        ASSERT_EQ(s.sim.SieveCount(), 11);
        EXPECT_EQ(s.sim.FirstPhi(), -5);
        EXPECT_EQ(s.sim.LastPhi(), 5);
        EXPECT_EQ(s.sim.StackRect(), c.stack);
        EXPECT_EQ(s.sim.Sieves().front().Rect, c.top);
        EXPECT_EQ(s.sim.Sieves().back().Rect, c.pan);
        EXPECT_EQ(s.sim.Sieves().back().Phi, 5);
        EXPECT_EQ(s.sim.BalanceRect(), c.dropZone);
        EXPECT_EQ(s.sim.Sieves()[3].Rect.width(), c.top.width());

        // A sieve dropped at the zone's top left corner lands at onBalance, inside the drop zone.
        s.sim.DropSieve(4, c.dropZone.Left, c.dropZone.Top);
        EXPECT_EQ(s.sim.Sieves()[4].Rect, c.onBalance);

        RecordingCanvas canvas;
        s.sim.Draw(canvas);
        EXPECT_EQ(RectanglesFilled(canvas, 0xFFE2E2E2), std::vector<WinRect>{c.balancePan});
        EXPECT_EQ(RectanglesFilled(canvas, 0xFFC0E1FF), std::vector<WinRect>{c.body});
        EXPECT_EQ(RectanglesFilled(canvas, 0xFFFFFFFF), std::vector<WinRect>{c.window});
        // This is the reading for sieve 4 dropped while empty. The text is centred on
        // readingCentre by subtracting half its width and half a cell height; font height goes
        // from 24 to 36 and label height from -12 to -18.
        const QString reading = QStringLiteral("441.50");
        const auto *text = TextCall(canvas, reading);
        ASSERT_TRUE(text);
        const int width = RecordingCanvas::CharWidth * reading.size();
        EXPECT_EQ(text->points[0],
                  QPoint(c.readingCentre.x() - width / 2, c.readingCentre.y() - RecordingCanvas::CellHeight / 2));
        EXPECT_EQ(text->font.Height, c.readingHeight);
        EXPECT_TRUE(text->font.Bold);
        EXPECT_EQ(text->font.Color, QColor(Qt::red));
        const auto *label = TextCall(canvas, QStringLiteral("phi -5"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->font.Height, c.labelHeight);
        EXPECT_FALSE(label->font.Bold);
    }
}

// Sieves are 20 high from y 80, and a hit includes the left and top edges but not the right and
// bottom ones. So (100, 80) misses, (40, 100) falls in sieve 1, and (99, 299) is the pan's last
// pixel.
TEST(SivSimSieves, SieveAtHitsLeftTopInclusive)
{
    const struct {
        int x, y, index;
    } cases[] = {{40, 80, 0}, {99, 99, 0}, {100, 80, -1}, {40, 100, 1}, {99, 299, 10}, {70, 300, -1}, {39, 90, -1}};
    for (const auto &c : cases) {
        Sim s;
        EXPECT_EQ(s.sim.SieveAt(c.x, c.y), c.index) << c.x << ", " << c.y;
    }
    // The grip is kept: dragging moves the sieve by the pointer's movement.
    Sim s;
    // Sieve 1 spans {40, 100, 100, 120}, so the grip is 15 right and 7 down. Moving the pointer to
    // (155, 207) puts the sieve's corner at (140, 200).
    ASSERT_EQ(s.sim.SieveAt(55, 107), 1);
    s.sim.DragSieve(1, 155, 207);
    EXPECT_EQ(s.sim.Sieves()[1].Rect, WinRect(140, 200, 200, 220));
}

// State is given as a raw number. Sieve 0 reads 1000 more in state 1 than in states 0 and 3, and
// any drop point inside the zone snaps the sieve to the same balance rectangle.
TEST(SivSimSieves, DropSetsTheReading)
{
    const struct {
        uint8_t state;
        int index;
        float reading;
    } cases[] = {
        {0, 0, 480},     {0, 5, 391},     {1, 0, 1480}, {1, 5, 391}, {2, 3, 893.00f},
        {2, 4, 787.31f}, {2, 5, 505.20f}, {3, 0, 480},  {3, 3, 458}, {3, 10, 268.5f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << int(c.state) << " sieve " << c.index);
        Sim s;
        s.sim.SetDistance(5);
        s.sim.SetState(c.state);
        s.sim.DropSieve(c.index, 200, 230);
        EXPECT_NEAR(s.sim.Reading(), c.reading, 0.01);
        EXPECT_EQ(s.sim.Sieves()[c.index].Rect, WinRect(210, 235, 270, 255));
    }
    // Shaken, but no distance was ever set: nothing on any sieve.
    Sim fresh;
    fresh.sim.SetState(TSivSim::StateDistributed);
    for (int i = 0; i < 11; ++i) {
        fresh.sim.DropSieve(i, 180, 220);
        EXPECT_EQ(fresh.sim.Reading(), EmptySieveWeight(fresh.sim.Sieves()[i].Phi)) << "sieve " << i;
    }
}

TEST(SivSimSieves, DropOutsideTheZoneAndSecondSieve)
{
    Sim s;
    s.sim.SetState(TSivSim::StateOnTop);
    s.sim.DropSieve(0, 200, 230);
    EXPECT_EQ(s.sim.Reading(), 1480.0f);

    // The drop zone's right and bottom edges lie outside it.
    for (const QPoint &outside : {QPoint(300, 230), QPoint(200, 255), QPoint(179, 230), QPoint(10, 10)}) {
        // With the zone at {180, 220, 300, 255}, x 300 and y 255 are its excluded edges and x 179
        // lies just left of it. Each failed drop returns sieve 2 to y 80 + 2 × 20 = 120, clears
        // the reading and returns sieve 0 as well.
        s.sim.DropSieve(2, outside.x(), outside.y());
        EXPECT_EQ(s.sim.Reading(), 0.0f);
        EXPECT_EQ(s.sim.Sieves()[2].Rect, WinRect(40, 120, 100, 140));
        EXPECT_EQ(s.sim.Sieves()[0].Rect, WinRect(40, 80, 100, 100)) << "the first sieve went back too";
    }

    s.sim.DropSieve(0, 200, 230);
    // (299, 254) is the zone's last inside pixel, and dropping sieve 7 there sends sieve 0 back to
    // the stack.
    s.sim.DropSieve(7, 299, 254);
    EXPECT_EQ(s.sim.Sieves()[0].Rect, WinRect(40, 80, 100, 100));
    EXPECT_EQ(s.sim.Sieves()[7].Rect, WinRect(210, 235, 270, 255));

    // Out-of-range indices do nothing at all.
    int paints = 0;
    s.surface.setChangeHandler([&] { ++paints; });
    const float reading = s.sim.Reading();
    for (int index : {-1, 11}) {
        s.sim.DragSieve(index, 0, 0);
        s.sim.DropSieve(index, 200, 230);
    }
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(s.sim.Reading(), reading);

    // Resetting returns sieve 7 to 80 + 7 × 20 = 220 and clears the reading.
    s.sim.ResetSieves();
    EXPECT_EQ(s.sim.Reading(), 0.0f);
    EXPECT_EQ(s.sim.Sieves()[7].Rect, WinRect(40, 220, 100, 240));
}

// Fractions are scaled by 1000 to give grams. The first sieves fill at 3.025 km and the last ones
// at 10 km, and each set totals about 999.7 rather than 1000, within 0.05.
TEST(SivSimDistribution, GramsPerSieve)
{
    const struct {
        float km;
        std::array<double, 11> grams;
    } cases[] = {
        {5, {0, 0.0265, 69.3157, 434.9974, 345.8050, 114.1957, 24.6176, 7.1483, 3.5935, 0, 0}},
        {7.5f, {0, 0, 0, 0, 0.0776, 90.7657, 449.2114, 310.0900, 114.1957, 24.6176, 10.7419}},
        {10, {0, 0, 0, 0, 0, 0, 0, 0.2142, 117.0949, 458.9111, 423.4797}},
        {3.025f, {187.3451, 461.5853, 254.8848, 74.5164, 17.7748, 3.5935, 0, 0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.km << " km");
        Sim s;
        s.sim.SetDistance(c.km);
        double total = 0;
        for (int i = 0; i < 11; ++i) {
            EXPECT_NEAR(1000.0 * s.sim.Fractions()[i], c.grams[i], 0.001) << "sieve " << i;
            total += 1000.0 * s.sim.Fractions()[i];
        }
        EXPECT_NEAR(total, 999.7, 0.05);
    }
}

TEST(SivSimDistribution, SetDistanceReplacesAndNeverPaints)
{
    Sim s;
    int paints = 0;
    s.surface.setChangeHandler([&] { ++paints; });
    // Setting the same distance again gives identical fractions, and going to 10 and back restores
    // them, so each call replaces the distribution. None of this repaints or leaves the empty
    // state.
    s.sim.SetDistance(5);
    const std::vector<float> at5 = s.sim.Fractions();
    s.sim.SetDistance(5);
    EXPECT_EQ(s.sim.Fractions(), at5);
    s.sim.SetDistance(10);
    EXPECT_NE(s.sim.Fractions(), at5);
    s.sim.SetDistance(5);
    EXPECT_EQ(s.sim.Fractions(), at5);
    EXPECT_EQ(s.sim.State(), TSivSim::StateEmpty);
    EXPECT_EQ(paints, 0);

    // Unchanged setters do not repaint; changed ones do, once.
    s.sim.SetSampleHeight(0);
    s.sim.SetShakeOffset(0);
    EXPECT_EQ(paints, 0);
    s.sim.SetSampleHeight(120);
    s.sim.SetSampleHeight(120);
    s.sim.SetShakeOffset(3);
    s.sim.SetShakeOffset(3);
    EXPECT_EQ(paints, 2);
}
