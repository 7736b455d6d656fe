#pragma once
// Where the caliper goes on a turned rock. The fixed jaw's face stands at
// x = -10 and the moving jaw's face at x = J in the caliper's frame; the rock
// sits at the origin of the same parent, turned so that the measured model
// axis lies along x. Moving the caliper to (x, y) puts the fixed jaw on the
// rock's low side and the beam under it; J + 10 is then the rock's scaled
// extent along the measured axis.
#include <array>
#include <cstdint>

struct CaliperPlace {
    float x = 0;       // the caliper's new x
    float y = 0;       // the caliper's new y
    float opening = 0; // J, the moving jaw's x
};

// min, max: the mesh's unscaled bounding box; scale: the rock's scale; axis:
// the model axis being measured (0 x, 1 y, anything else z).
CaliperPlace PlaceCaliperOn(const std::array<float, 3> &min, const std::array<float, 3> &max,
                            const std::array<float, 3> &scale, int32_t axis);
