#pragma once
// The width of the primary screen in logical pixels, from which the two
// simulation programs choose their large or small layout. Tests replace the
// reading so that both layouts run on one display.
#include <functional>

int PrimaryScreenWidth();
// A reading to use instead of the screen's; an empty function restores it.
void SetScreenWidthSource(std::function<int()> source);
