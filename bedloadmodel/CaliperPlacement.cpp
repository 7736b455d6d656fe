#include "bedloadmodel/CaliperPlacement.h"

#include "platform/Numeric.h"

CaliperPlace PlaceCaliperOn(const std::array<float, 3> &min, const std::array<float, 3> &max,
                            const std::array<float, 3> &scale, int32_t axis)
{
    const auto scaled = [&](float v, int i) { return Extended(v) * scale[i]; };
    const auto opening = [&](int i) { return Single((Extended(max[i]) - min[i]) * scale[i] - 10); };
    CaliperPlace place;
    switch (axis) {
    case 0: // unturned: model x along the beam
        place.x = Single(scaled(min[0], 0) + 10);
        place.y = Single(scaled(min[1], 1));
        place.opening = opening(0);
        break;
    case 1: // rolled: model y along the beam, model x pointing down
        place.x = Single(scaled(min[1], 1) + 10);
        place.y = Single(-scaled(max[0], 0));
        place.opening = opening(1);
        break;
    default: // turned: model z pointing against the beam
        place.x = Single(10 - scaled(max[2], 2));
        place.y = Single(scaled(min[1], 1));
        place.opening = opening(2);
        break;
    }
    return place;
}
