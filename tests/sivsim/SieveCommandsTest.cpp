// Add, Shake and Empty as the sieve page runs them: how many pictures each
// presents, what each picture shows, and the state the stack is left in.
#include "bedloadmodel/SieveCommands.h"
#include "platform/NumberFormat.h"
#include "tests/sivsim/SivSimTesting.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// What the simulation showed each time it presented a picture.
struct Frame {
    int sampleBottom;
    int shakeOffset;
    int state;
};

struct RecordedSim : Sim {
    std::vector<Frame> frames;
    std::vector<int> runCounts;
    RecordedSim()
    {
        surface.setChangeHandler([this] { frames.push_back({sim.SampleBottom(), sim.ShakeOffset(), sim.State()}); });
    }
    // Runs the steps at once, as the window does with its pace set to 0.
    SieveStepRunner runner()
    {
        return [this](int count, const std::function<void(int)> &step) {
            runCounts.push_back(count);
            for (int i = 0; i < count; ++i)
                step(i);
        };
    }
    std::vector<Frame> takeFrames() { return std::exchange(frames, {}); }
};

} // namespace

TEST(SieveCommands, ShakeOffsetsJiggleOnePixelEachWayAndEndOnTheRight)
{
    const std::vector<int> offsets = ShakeOffsets();
    ASSERT_EQ(offsets.size(), 501u);
    const int cycle[] = {1, 0, -1, 0};
    for (size_t i = 0; i < offsets.size(); ++i)
        ASSERT_EQ(offsets[i], cycle[i % 4]) << "step " << i;
    EXPECT_EQ(offsets.back(), 1);
}

// The steps do not depend on the layout; the window's tests run both.
TEST(SieveCommands, AddLetsTheSampleFallBehindTheStackFrameByFrame)
{
    RecordedSim s;
    s.sim.DropSieve(0, s.sim.BalanceRect().Left, s.sim.BalanceRect().Top);
    s.takeFrames();

    AddSample(s.sim, s.runner());
    EXPECT_EQ(s.runCounts, std::vector<int>{261});
    const std::vector<Frame> frames = s.takeFrames();
    // Sieves put back, 260 heights (y = 0 draws nothing new), the sample gone, the new state.
    ASSERT_EQ(frames.size(), 263u);
    EXPECT_EQ(frames.front().sampleBottom, 0);
    for (int y = 1; y <= 260; ++y) {
        ASSERT_EQ(frames[y].sampleBottom, y);
        ASSERT_EQ(frames[y].state, TSivSim::StateFalling);
    }
    EXPECT_EQ(frames[261].sampleBottom, 0);
    EXPECT_EQ(frames[262].state, TSivSim::StateOnTop);
    EXPECT_EQ(s.sim.Reading(), 0.0f);
    EXPECT_EQ(s.sim.Sieves().front().Rect.Top, s.sim.StackRect().Top); // back on the stack
}

TEST(SieveCommands, ShakeJigglesTheStackAndLeavesItOnePixelRight)
{
    RecordedSim s;
    ShakeStack(s.sim, s.runner());
    std::vector<Frame> frames = s.takeFrames();
    ASSERT_EQ(frames.size(), 502u);
    const std::vector<int> offsets = ShakeOffsets();
    for (size_t i = 0; i < offsets.size(); ++i)
        ASSERT_EQ(frames[i].shakeOffset, offsets[i]) << "step " << i;
    EXPECT_EQ(frames.back().shakeOffset, 1);
    EXPECT_EQ(frames.back().state, TSivSim::StateDistributed);

    // A second shake starts where the first ended: its first step shows nothing new.
    ShakeStack(s.sim, s.runner());
    frames = s.takeFrames();
    ASSERT_EQ(frames.size(), 501u);
    EXPECT_EQ(frames.front().shakeOffset, 0);
    EXPECT_EQ(s.runCounts, (std::vector<int>{501, 501}));
}

TEST(SieveCommands, EmptyPutsEverythingBackInOnePicture)
{
    RecordedSim s;
    s.sim.SetDistance(5);
    s.sim.SetState(TSivSim::StateDistributed);
    s.sim.DropSieve(3, 200, 240);
    ASSERT_GT(s.sim.Reading(), 0.0f);
    s.takeFrames();

    EmptyStack(s.sim);
    const std::vector<Frame> frames = s.takeFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].state, TSivSim::StateEmpty);
    EXPECT_EQ(s.sim.Reading(), 0.0f);
    EXPECT_EQ(s.sim.Sieves()[3].Rect.Left, s.sim.StackRect().Left);
}

// The whole walk of a pupil at 5 km, weighed as the balance shows it. Each
// sieve put on the balance sends the one before back to the stack.
TEST(SieveCommands, ReadingsAfterAddAndShake)
{
    RecordedSim s;
    s.sim.SetDistance(5);
    const WinRect zone = s.sim.BalanceRect();
    const auto weigh = [&](int sieve) {
        s.sim.DropSieve(sieve, zone.Left, zone.Top);
        return FormatNumber("%f", s.sim.Reading());
    };
    AddSample(s.sim, s.runner());
    EXPECT_EQ(weigh(0), "1480.00");
    EXPECT_EQ(weigh(5), "391.00");
    EXPECT_EQ(weigh(3), "458.00");
    ShakeStack(s.sim, s.runner());
    EXPECT_EQ(weigh(3), "893.00");
    EXPECT_EQ(weigh(4), "787.31");
    EXPECT_EQ(weigh(0), "480.00");
}
