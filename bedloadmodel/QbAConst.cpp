#include "bedloadmodel/QbAConst.h"

#include <algorithm>
#include <cmath>

float PhiToMm(int32_t phi)
{
    // Negate in 64 bits (INT32_MIN has no 32-bit negation); any exponent beyond
    // a few thousand already over- or underflows, so clamping keeps ldexp's
    // int argument safe without changing a result.
    const int64_t exponent = std::clamp<int64_t>(-static_cast<int64_t>(phi), -100000, 100000);
    return static_cast<float>(std::ldexp(1.0L, static_cast<int>(exponent)));
}

float EmptySieveWeight(int32_t phi)
{
    switch (phi) {
    case -6: return 490.5f;
    case -5: return 480.0f;
    case -4: return 476.5f;
    case -3: return 488.0f;
    case -2: return 458.0f;
    case -1: return 441.5f;
    case 0: return 391.0f;
    case 1: return 341.0f;
    case 2: return 303.5f;
    case 3: return 294.0f;
    case 4: return 287.5f;
    default: return 268.5f;
    }
}

TDefSieveArray StartupSieves()
{
    TDefSieveArray defaults;
    for (int32_t phi = -4; phi <= 5; ++phi)
        defaults.push_back({phi, 0.0f});
    return defaults;
}

bool DefSieveWeightsSet(const TDefSieveArray &defaults)
{
    return std::none_of(defaults.begin(), defaults.end(),
                        [](const TDefSieveRec &entry) { return std::fabs(entry.EmptyWeight) < 1e-4f; });
}
