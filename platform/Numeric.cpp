/*
 * Implements the rounding and integer helpers with the C library's long double functions, and
 * MulDiv with a 64-bit product and explicit rounding of the remainder.
 */
#include "platform/Numeric.h"

#include <cmath>
#include <limits>

int64_t Round(Extended x)
{
    // nearbyintl follows the current rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int64_t>(std::nearbyintl(x)); // default mode: to nearest, ties to even
}

int64_t Trunc(Extended x)
{
    return static_cast<int64_t>(std::truncl(x));
}

int32_t Div(int32_t a, int32_t b)
{
    return a / b;
}

int32_t Mod(int32_t a, int32_t b)
{
    return a % b;
}

int32_t MulDiv(int32_t a, int32_t b, int32_t c)
{
    if (c == 0)
        return -1;
    const int64_t product = static_cast<int64_t>(a) * b;
    int64_t quotient = product / c;
    const int64_t remainder = product % c;
    const uint64_t twiceRemainder = 2 * static_cast<uint64_t>(remainder < 0 ? -remainder : remainder);
    const uint64_t divisor = static_cast<uint64_t>(c < 0 ? -static_cast<int64_t>(c) : c);
    // Rounds away from zero: 7*5/2 has quotient 17 and remainder 1, and twice 1 reaches 2, giving
    // 18; -35/2 likewise gives -18.
    if (twiceRemainder >= divisor)
        quotient += ((product < 0) != (c < 0)) ? -1 : 1;
    // The range check comes after rounding, since rounding can push a quotient past the limit.
    if (quotient > std::numeric_limits<int32_t>::max() || quotient < std::numeric_limits<int32_t>::min())
        return -1;
    return static_cast<int32_t>(quotient);
}
