#pragma once
// The float's run down the plan view, one step at a time: each step moves the
// float by the river's surface velocity in pixels, so a step stands for
// 1 / PixelsPerMetre seconds of river time whatever the velocity. The run
// ends when the float's whole pixel reaches the end of the scroll bar, or
// when the window asks it to stop.
//
// run() hands control to the event loop after every step and then pauses, so
// Stop, paints, menus and the window's close are handled while the float
// drifts. Tests replace the pump and the pause so that steps follow each
// other at once.
#include <chrono>
#include <cstdint>
#include <functional>

class FloatRun {
public:
    static constexpr std::chrono::milliseconds StepPause{20};

    FloatRun();

    std::function<void()> pump;  // default: every pending event, user input included
    std::function<void()> pause; // default: sleeps StepPause

    // The run starts from the whole-pixel part of the float's position and
    // keeps the velocity it is given for all its steps.
    void begin(float floatX, int32_t max, float velocity);
    bool goesOn() const { return i_ < max_; }
    // x grows by the velocity in single precision; the float never moves
    // upstream, so a velocity of 0 or less leaves it where it is.
    void step();

    // While goesOn() and not stopped(): step(), show(), pump, pause.
    void run(const std::function<bool()> &stopped, const std::function<void()> &show);
    bool running() const { return running_; }

    float x() const { return x_; }
    int32_t i() const { return i_; }

private:
    float x_ = 0;
    int32_t i_ = 0;
    int32_t max_ = 0;
    float velocity_ = 0;
    bool running_ = false;
};
