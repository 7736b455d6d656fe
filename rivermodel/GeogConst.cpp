/*
 * Turns a quantity number into its caption, its value for a site and its printed text.
 * QuantityValue's switch holds the numbering that the captions table follows, and
 * PrintedQuantityText formats what it returns.
 */
#include "rivermodel/GeogConst.h"

#include "platform/NumberFormat.h"
#include "rivermodel/RiverSections.h"

#include <cmath>

void SinCosSingle(float angle, float &sinValue, float &cosValue)
{
    // Both are computed in long double from the widened float and are rounded to single only at
    // the end.
    const long double a = angle;
    sinValue = static_cast<float>(std::sin(a));
    cosValue = static_cast<float>(std::cos(a));
}

namespace {

// The superscript two and the ordinal sign used as a degree sign are the
// Windows-1252 bytes 0xB2 and 0xBA when a caption goes to a file.
const char16_t *const Captions[QuantityCount] = {
    u"Distance downstream (km)", u"Cross-section area (m\u00B2)",
    u"Hydraulic radius (m)",     u"Average velocity x 0.85 (m/s)",
    u"Average depth (m)",        u"Discharge (cumecs)",
    u"Gradient (\u00BA)",        u"Width (m)",
    u"Wetted perimeter (m)",
};

} // namespace

QString ParameterCaption(int n)
{
    // Masking with 127 drops the top bit of a byte-sized number: 130 gives 2, the hydraulic
    // radius, while 20 falls back to caption 0.
    const int index = n & 127;
    return QString::fromUtf16(Captions[index < QuantityCount ? index : 0]);
}

float QuantityValue(const TRiverSite &site, int n, const TCalcOptions &options)
{
    switch (n) {
    // Area and perimeter take their method from options; the other cases read the site directly.
    case 1: return site.CrossSectionArea(options.AreaMethod);
    case 2: return site.HydraulicRadius(options);
    case 3: return site.AverageVelocity();
    case 4: return site.MeanDepth();
    case 5: return site.Discharge(options);
    case 6: return site.Gradient;
    case 7: return site.Width;
    case 8: return site.WettedPerimeter(options.PerimeterMethod);
    default: return site.DistanceDownstream;
    }
}

QString PrintedQuantityText(const TRiverSite &site, int n, const TCalcOptions &options)
{
    // Quantities 1, 3 and 5 are area, velocity and discharge.
    const bool threeDecimals = n == 1 || n == 3 || n == 5;
    return FormatNumber(threeDecimals ? "%3.3f" : "%f", QuantityValue(site, n, options));
}
