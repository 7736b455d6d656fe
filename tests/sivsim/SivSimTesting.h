#pragma once
// A simulation over an in-memory surface, sized as the main window sizes its
// view for each layout.
#include "bedloadmodel/SivSim.h"
#include "platform/PictureSurface.h"

#include <ostream>

struct Sim {
    PictureSurface surface;
    TSivSim sim;
    explicit Sim(float scale = 1.0f) : sim(surface, scale > 1 ? 520 : 412, scale > 1 ? 500 : 328, scale) {}
};

// Rectangles in failure messages, for any test that compares them.
inline void PrintTo(const WinRect &r, std::ostream *out)
{
    *out << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom;
}
