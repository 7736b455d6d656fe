#include "tools/riverart/ReachSample.h"

#include "platform/PictureSurface.h"
#include "rivermodel/Streamcalc.h"

namespace {

// The river the pictures show: any fixed seed gives the same river on every
// build, and this one runs from 0.7 m wide at the source to 3.9 m at 10 km.
constexpr int32_t PictureSeed = 1;
constexpr float DegreesPerRadian = 57.29577951308232f;

} // namespace

ReachSample SampleReach(int km)
{
    // In the small layout the track bar's 0 to 400 maps one to one onto the
    // model's positions, so the whole reach, 10 km, is the model's full length.
    PictureSurface surface;
    TRiver river(surface, false);
    river.SetSeed(PictureSeed);
    river.SetSitePosition(km * river.MaxPosition / 10);
    ReachSample sample;
    sample.width = river.Width;
    sample.maxDepth = river.MaxDepth();
    sample.gradientDegrees = river.GradientAngle() * DegreesPerRadian;
    return sample;
}
