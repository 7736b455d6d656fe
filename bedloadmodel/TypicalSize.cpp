/*
 * Gives the typical stone size as exponential decay with distance.
 */
#include "bedloadmodel/TypicalSize.h"

#include <cmath>

float TypicalSize(float km)
{
    return static_cast<float>(200.0L * std::exp(-0.81L * km));
}
