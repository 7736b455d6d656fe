#pragma once
// The typical size of the bed's stones at a distance downstream, in mm: 200 mm
// at the source, fining by abrasion and sorting to about 40 mm at 2 km, 18 mm
// at 3 km and sand further down.
float TypicalSize(float km);
