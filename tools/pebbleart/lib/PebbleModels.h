#pragma once
// Gravelon's seventeen rock models, in the order of the program's model
// indices (0 is "fm_rock_01", 16 is "pm_rock_01"). Four groups that look
// different: fm flattened, mm irregular, sm nearly round, pm platy. The
// longest axis lies along x in some models and along y or z in others, and
// the three extents of every model differ pairwise by at least 5 %, so the
// axis order a > b > c is never a tie.
#include "tools/pebbleart/lib/PebbleMesh.h"

#include <vector>

struct PebbleModel {
    const char *name; // file name without ".3ds"
    PebbleShape shape;
};

const std::vector<PebbleModel> &PebbleModels();
