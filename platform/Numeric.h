#pragma once
// Integer and rounding conventions the programs were designed around: rounding
// to the nearest integer sends halves to the even neighbour, integer division
// truncates toward zero, and MulDiv rounds halves away from zero.
#include <cstdint>

using Extended = long double; // intermediate precision of the calculations

int64_t Round(Extended x);         // halves to even
int64_t Trunc(Extended x);         // toward zero
int32_t Div(int32_t a, int32_t b); // toward zero
int32_t Mod(int32_t a, int32_t b); // sign follows the dividend
// a * b / c with a 64-bit product, rounded halves away from zero; -1 when c is 0
// or the result does not fit 32 bits.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);
// Rounds an extended intermediate to the single precision in which values are stored.
inline float Single(Extended x)
{
    return static_cast<float>(x);
}
