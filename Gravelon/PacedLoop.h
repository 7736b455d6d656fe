#pragma once
// The sieve page's animation loops run on the user-interface thread with a
// fixed number of steps. Each step gets a slot of its own: the step draws,
// the events already pending are handled, so that the frame reaches the
// screen, and the rest of the slot is waited out. A step that overran its
// slot is followed at once by the next. The loops take no input: clicks,
// keys and the wheel that arrive while a loop runs are dropped, not kept for
// its end, where they would act on a state the pupil never saw.
//
// Tests replace the pump, the wait and the clock, and set the slot to 0, so
// that the steps follow each other without waiting.
#include <chrono>
#include <functional>

class PacedLoop {
public:
    using Clock = std::chrono::steady_clock;

    // The shake repeats every four steps: 20 ms at this pace, clearly apart
    // from a 60 Hz frame (16.7 ms), so it reads as a jiggle. At 4 ms the cycle
    // would beat slowly against the display and look almost still.
    static constexpr std::chrono::milliseconds StandardSlot{5};

    PacedLoop();

    std::function<void()> pump;
    std::function<void(Clock::duration)> wait;
    std::function<Clock::time_point()> now;
    Clock::duration slot = StandardSlot;

    // Calls step(0) .. step(count - 1), each in its slot.
    void run(int count, const std::function<void(int)> &step);
    bool running() const { return running_; }

private:
    bool running_ = false;
};
