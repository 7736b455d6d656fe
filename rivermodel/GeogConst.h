#pragma once
// Constants and small helpers shared by the flow programs' models.
#include <QString>

class TRiverSite;
struct TCalcOptions;

// Sine and cosine of an angle in radians, both in single precision.
void SinCosSingle(float angle, float &sinValue, float &cosValue);

// The measured quantities of a site, numbered as the graph options, the
// statistics and the printouts store them.
constexpr int QuantityCount = 9;

// The caption, with its unit, of quantity n AND 127; anything above 8 gives the
// caption of quantity 0.
QString ParameterCaption(int n);

// The value of quantity n for a site, with area and perimeter computed by the
// methods of options; a number outside 0..8 gives the distance downstream.
float QuantityValue(const TRiverSite &site, int n, const TCalcOptions &options);

// The order in which the printed pages list a site's nine quantities.
constexpr int PrintedQuantities[QuantityCount] = {0, 7, 4, 1, 8, 2, 3, 5, 6};

// Quantity n of a site as the printed pages write it: area, velocity and
// discharge with three decimals, the others with two.
QString PrintedQuantityText(const TRiverSite &site, int n, const TCalcOptions &options);
