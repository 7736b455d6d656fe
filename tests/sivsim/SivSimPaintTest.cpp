// The picture: drawing order, what moves with the shake, colours, the sample
// and where the texts land with the real font.
#include "platform/WinCanvas.h"
#include "tests/sivsim/SivSimTesting.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

// Registration functions of the compiled-in resource, to see the picture
// without its sample.
int qInitResources_soil();
int qCleanupResources_soil();

namespace {

using Op = RecordingCanvas::Op;

// The test writes its pictures beside itself for a developer to look at.
void Keep(const QImage &image, const QString &name)
{
    // The folder is made relative to the process's working directory. The result of save is
    // ignored, so a picture that cannot be written never fails a test.
    QDir().mkpath(QStringLiteral("pictures"));
    image.save(QStringLiteral("pictures/%1.png").arg(name));
}

// Bounding box of the pixels that pass a test, within an area.
template <typename Pass> QRect PixelBox(const QImage &image, const QRect &area, Pass pass)
{
    // A default QRect is empty, and uniting it with each passing 1x1 rect grows it to their
    // bounding box. It stays empty when nothing passes, which callers test with isEmpty.
    // area.bottom() and area.right() are inclusive, so QRect(201, 271, 78, 23) scans x 201..278
    // and y 271..293.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (pass(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

bool IsRed(QRgb c)
{
    // Red means a red channel above 160 with green and blue below 110. For example, (200, 80, 60)
    // passes but (200, 150, 60) does not.
    return qRed(c) > 160 && qGreen(c) < 110 && qBlue(c) < 110;
}

bool IsDark(QRgb c)
{
    // qGray weights the three channels. Black text gives 0 and counts as dark; a white ground
    // gives 255 and does not.
    return qGray(c) < 100;
}

} // namespace

TEST(SivSimPaint, DrawingOrder)
{
    Sim s;
    s.sim.SetState(TSivSim::StateDistributed);
    RecordingCanvas plain;
    s.sim.Draw(plain);
    std::vector<Op> ops;
    for (const auto &call : plain.calls())
        ops.push_back(call.op);
    // A fill and three rectangles with one text come first. Next come eleven rectangle-and-label
    // pairs, then two texts and a closing frame: 30 calls in all.
    std::vector<Op> expected = {Op::FillRect, Op::Rectangle, Op::Rectangle, Op::Rectangle, Op::TextOut};
    // The eleven pairs carry the labels "phi -5" to "phi 4" and "pan", texts 1 to 11 in the next
    // test.
    for (int i = 0; i < 11; ++i) {
        expected.push_back(Op::Rectangle);
        expected.push_back(Op::TextOut);
    }
    expected.insert(expected.end(), {Op::TextOut, Op::TextOut, Op::FrameRect});
    EXPECT_EQ(ops, expected);
    // The frame's rect is the whole 412x328 view that Sim creates at scale 1.
    EXPECT_EQ(plain.calls().back().rect, WinRect(0, 0, 412, 328));
    EXPECT_EQ(plain.calls().back().brush.Color.rgba(), 0xFF3F3F3Fu);

    s.sim.SetSampleHeight(200);
    RecordingCanvas withSample;
    s.sim.Draw(withSample);
    ASSERT_EQ(withSample.calls()[1].op, Op::Draw);
    // WinRect takes left, top, right and bottom. At sample height 200 the picture covers x 50..90
    // and y 0..200, which is 40 by 200, the size SoilPicture checks.
    EXPECT_EQ(withSample.calls()[1].rect, WinRect(50, 0, 90, 200));
    EXPECT_EQ(withSample.calls()[2].op, Op::Rectangle); // then the balance
}

TEST(SivSimPaint, LabelsCaptionAndStatus)
{
    Sim s;
    RecordingCanvas canvas;
    s.sim.Draw(canvas);
    const auto texts = canvas.callsOf(Op::TextOut);
    ASSERT_EQ(texts.size(), 14u);
    EXPECT_EQ(texts[1].text, "phi -5");
    EXPECT_EQ(texts[6].text, "phi 0");
    EXPECT_EQ(texts[10].text, "phi 4");
    EXPECT_EQ(texts[11].text, "pan");
    for (const auto &text : texts)
        EXPECT_TRUE(text.brush.isClear()) << qPrintable(text.text);
    // "sieves" is centred under the stack by its own width, in the label font.
    EXPECT_EQ(texts[12].text, "sieves");
    // The top sieve spans x 40 to 100 (its rect is checked in the shake test). The caption
    // therefore starts at their midpoint, 70, less half of six characters' width.
    EXPECT_EQ(texts[12].points[0], QPoint((40 + 100 - 6 * RecordingCanvas::CharWidth) / 2, 300));
    EXPECT_EQ(texts[12].font.Height, -12);
    EXPECT_EQ(texts[12].font.Color, QColor(Qt::black));
    EXPECT_EQ(texts[13].points[0], QPoint(4, 4));

    const struct {
        uint8_t state;
        const char *status;
    } states[] = {{0, "All sieves empty"},
                  {1, "Sample added to top sieve. Now shake the sieves"},
                  {2, "Sample distributed through the sieves"}};
    for (const auto &st : states) {
        s.sim.SetState(st.state);
        RecordingCanvas c;
        s.sim.Draw(c);
        EXPECT_EQ(c.callsOf(Op::TextOut).back().text, st.status);
    }
    // In the falling state no status is written: the last text is the caption.
    s.sim.SetState(TSivSim::StateFalling);
    RecordingCanvas falling;
    s.sim.Draw(falling);
    EXPECT_EQ(falling.callsOf(Op::TextOut).back().text, "sieves");
}

TEST(SivSimPaint, ShakeMovesSievesNotCaption)
{
    Sim s;
    RecordingCanvas before;
    s.sim.Draw(before);
    s.sim.SetShakeOffset(1);
    RecordingCanvas after;
    s.sim.Draw(after);
    ASSERT_EQ(before.calls().size(), after.calls().size());
    int moved = 0;
    for (size_t i = 0; i < before.calls().size(); ++i) {
        const auto &a = before.calls()[i];
        const auto &b = after.calls()[i];
        // A sieve part is recognised by its fill colour or its label text. Every other call,
        // including the caption, status text and frame, must stay where it was.
        const bool sievePart = (a.op == Op::Rectangle && a.brush.Color.rgba() == 0xFFFFA448)
            || (a.op == Op::TextOut && (a.text.startsWith("phi") || a.text == "pan"));
        // Texts are placed by their first point and shapes by the left edge of their rect.
        const int dx = a.op == Op::TextOut ? b.points[0].x() - a.points[0].x() : b.rect.Left - a.rect.Left;
        EXPECT_EQ(dx, sievePart ? 1 : 0) << "call " << i;
        moved += sievePart;
    }
    // 22 is the 11 sieve and pan rectangles plus their 11 labels.
    EXPECT_EQ(moved, 22);
    // The sieves' own places do not change; only where they are drawn.
    EXPECT_EQ(s.sim.Sieves()[0].Rect, WinRect(40, 80, 100, 100));
}

TEST(SivSimPaint, PixelProbes)
{
    Sim s;
    s.sim.SetState(TSivSim::StateDistributed);
    s.sim.Paint();
    const QImage &image = s.surface.image();
    ASSERT_EQ(image.size(), QSize(412, 328));
    const struct {
        int x, y;
        QRgb colour;
    } probes[] = {{0, 0, 0x3F3F3F},     {411, 327, 0x3F3F3F}, {40, 80, 0x000000}, {45, 85, 0xFFA448},
                  {190, 290, 0xC0E1FF}, {205, 258, 0xE2E2E2}, {320, 20, 0xFFFFFF}};
    for (const auto &p : probes)
        EXPECT_EQ(image.pixel(p.x, p.y) & 0xFFFFFF, p.colour) << p.x << ", " << p.y;
}

TEST(SivSimPaint, SampleAboveTheStack)
{
    Sim s;
    s.sim.SetSampleHeight(260);
    // The point (70, 70) is at the stack's middle x and 10 px above the top sieve's top edge at y
    // 80. The sample is read there without a Paint call; the test relies on SetSampleHeight to
    // redraw the surface.
    const QRgb sand = s.surface.image().pixel(70, 70);
    EXPECT_NE(sand & 0xFFFFFF, 0xFFFFFFu);
    // Brown-yellow is taken to mean a red channel more than 30 above the blue one.
    EXPECT_GT(qRed(sand), qBlue(sand) + 30) << "sand is brown-yellow";
    EXPECT_EQ(s.surface.image().pixel(45, 85) & 0xFFFFFF, 0xFFA448u) << "the stack hides the sample";
}

TEST(SivSimPaint, WithoutTheSamplePicture)
{
    // Unregistering the resource leaves ":/SOIL" unloadable, so the sample area stays white. The
    // inner scope destroys the Sim before the resource is registered again for the tests that run
    // later.
    qCleanupResources_soil();
    {
        Sim s;
        s.sim.SetSampleHeight(260);
        EXPECT_EQ(s.surface.image().pixel(70, 70) & 0xFFFFFF, 0xFFFFFFu);
    }
    qInitResources_soil();
}

TEST(SivSimPaint, TextsLandWhereTheyShould)
{
    for (float scale : {1.0f, 1.5f}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        Sim s(scale);
        s.sim.SetState(TSivSim::StateOnTop);
        s.sim.DropSieve(0, s.sim.BalanceRect().Left, s.sim.BalanceRect().Top);
        // Dropping sieve 0 on the balance gives a reading of exactly 1480.
        ASSERT_EQ(s.sim.Reading(), 1480.0f);
        const QImage &image = s.surface.image();
        // Inside the reading window: label edges on orange can look reddish.
        const QRect window = scale > 1 ? QRect(301, 405, 118, 36) : QRect(201, 271, 78, 23);
        const QRect red = PixelBox(image, window, IsRed);
        ASSERT_FALSE(red.isEmpty());
        const QPoint centre = scale > 1 ? QPoint(360, 422) : QPoint(240, 282);
        // The midpoint is rounded up: red pixels at x 230..250 give (230 + 250 + 1) / 2 = 240,
        // which matches the centre at scale 1.
        EXPECT_LE(std::abs((red.left() + red.right() + 1) / 2 - centre.x()), 2) << red.left() << ".." << red.right();
        EXPECT_LE(std::abs((red.top() + red.bottom() + 1) / 2 - centre.y()), 2) << red.top() << ".." << red.bottom();

        s.sim.ResetSieves();
        const WinRect top = s.sim.Sieves()[0].Rect;
        // The rect is inset by one pixel so that the black outline, seen at (40, 80) in
        // PixelProbes, does not count as dark text.
        const QRect inside(top.Left + 1, top.Top + 1, top.width() - 2, top.height() - 2);
        const QRect dark = PixelBox(image, inside, IsDark);
        ASSERT_FALSE(dark.isEmpty());
        // Doubled midpoints are compared, then halved. Dark pixels at x 58..81 give 58 + 81 + 1 =
        // 140, which equals 40 + 100 for the sieve, so the difference is 0.
        EXPECT_LE(std::abs((dark.left() + dark.right() + 1) - (top.Left + top.Right)) / 2, 2);
        EXPECT_LE(std::abs((dark.top() + dark.bottom() + 1) - (top.Top + top.Bottom)) / 2, 2);
    }
}

// Pictures for a developer to compare with the design: the empty stack, the
// falling sample and a weighed sieve, at both scales.
TEST(SivSimPaint, KeepsPicturesToLookAt)
{
    for (float scale : {1.0f, 1.5f}) {
        const QString suffix = scale > 1 ? QStringLiteral("large") : QStringLiteral("small");
        Sim s(scale);
        s.sim.SetDistance(5);
        s.sim.Paint();
        Keep(s.surface.image(), "state0-" + suffix);
        s.sim.SetState(TSivSim::StateFalling);
        s.sim.SetSampleHeight(200);
        Keep(s.surface.image(), "state3-sample200-" + suffix);
        s.sim.SetSampleHeight(0);
        s.sim.SetState(TSivSim::StateDistributed);
        // Sieve 3 is the one labelled "phi -2", because the labels run from "phi -5" at index 0.
        s.sim.DropSieve(3, s.sim.BalanceRect().Left, s.sim.BalanceRect().Top);
        Keep(s.surface.image(), "state2-phi-2-" + suffix);
        // The pictures are meant for a person to compare, so only their existence is asserted.
        EXPECT_FALSE(s.surface.image().isNull());
    }
}
