#pragma once
// A4 paper at 600 pixels per inch, the printer in portrait, as print tests
// lay pages out on it.
#include "platform/PageGeometry.h"

// The printable area 100 pixels in from the paper's top-left corner.
inline PrinterMetrics A4Offset100()
{
    PrinterMetrics m;
    m.PaperWidth = 4960;
    m.PaperHeight = 7016;
    m.W = 4760;
    m.H = 6816;
    m.PpiX = m.PpiY = 600;
    m.OffX = m.OffY = 100;
    return m;
}

// The whole paper printable.
inline PrinterMetrics A4NoOffset()
{
    PrinterMetrics m = A4Offset100();
    m.W = m.PaperWidth;
    m.H = m.PaperHeight;
    m.OffX = m.OffY = 0;
    return m;
}
