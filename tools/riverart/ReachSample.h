#pragma once
// What the Eddyworks pictures need to know about the simulated river at a
// whole kilometre: its width, greatest depth and gradient, always for the same
// seed so that every build draws the same river.
struct ReachSample {
    float width = 0;           // m, bank top to bank top
    float maxDepth = 0;        // m, bank top to the deepest point
    float gradientDegrees = 0; // fall of the bed along the channel
};

ReachSample SampleReach(int km); // km 0 to 10
