#pragma once
// The caliper's scale under the 3-D view. One tick is 1 mm (0.1 scene unit)
// and 4 pixels; the strip slides so that the tick of the reading lies under
// the red line at the middle of the picture, while the moving jaw's blocks
// stay beside the line and the fixed jaw's block rides on the strip's left end.
#include <QRect>

#include <vector>

struct RulerTick {
    int x = 0;
    int length = 0;  // 8, 12 at multiples of 5, 20 at multiples of 10
    int number = -1; // the millimetres written under a tick at a multiple of 10; -1 none
};

struct RulerLayout {
    int left = 0;       // x of the strip's unclipped left end
    QRect strip;        // the scale strip, clipped to the picture
    QRect fixedJaw;     // block of the fixed jaw on the strip's left end
    QRect movingJawTop; // the moving jaw's two blocks
    QRect movingJawBottom;
    int redLineX = 0;             // the reading line, from the top of the picture to its bottom
    std::vector<RulerTick> ticks; // only those inside the picture
};

// The reading r is the opening in scene units (10 x r mm); it is taken as 0
// when it is not a number and kept within [0, 1000] so that a broken rock
// never reaches the integer arithmetic.
RulerLayout LayOutRuler(int width, float reading);
