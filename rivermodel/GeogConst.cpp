#include "GeogConst.h"

#include <cmath>

void SinCosSingle(float angle, float &sinValue, float &cosValue)
{
    const long double a = angle;
    sinValue = static_cast<float>(std::sin(a));
    cosValue = static_cast<float>(std::cos(a));
}
