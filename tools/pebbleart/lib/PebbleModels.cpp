/*
 * Builds the fixed model list once. Each group helper fixes the bump count, bump height and
 * subdivisions, so only the radii and the seed vary per model. Every model has its own seed, so no
 * two models get the same bumps.
 */
#include "tools/pebbleart/lib/PebbleModels.h"

namespace {

PebbleModel Flattened(const char *name, double rx, double ry, double rz, uint64_t seed)
{
    // The fields are, in order: radii, bumps, bumpHeight, subdivisions, seed. With 12 subdivisions
    // a mesh has 6×13×13 = 1014 vertices and 6×2×12×12 = 1728 faces, well inside the 3DS limit.
    return {name, {{rx, ry, rz}, 5, 0.07, 12, seed}};
}

PebbleModel Irregular(const char *name, double rx, double ry, double rz, uint64_t seed)
{
    return {name, {{rx, ry, rz}, 10, 0.2, 14, seed}};
}

PebbleModel NearlyRound(const char *name, double rx, double ry, double rz, uint64_t seed)
{
    return {name, {{rx, ry, rz}, 4, 0.04, 12, seed}};
}

PebbleModel Platy(const char *name, double rx, double ry, double rz, uint64_t seed)
{
    // With 15 subdivisions a mesh has 1536 vertices and 2700 faces.
    return {name, {{rx, ry, rz}, 5, 0.06, 15, seed}};
}

} // namespace

const std::vector<PebbleModel> &PebbleModels()
{
    // The list is built on the first call only, and its order is the order of the model indices.
    static const std::vector<PebbleModel> models = {
        Flattened("fm_rock_01", 3.2, 2.4, 1.4, 101),    Flattened("fm_rock_02", 2.3, 3.0, 1.2, 102),
        Flattened("fm_rock_07", 1.3, 2.2, 2.9, 107),    Flattened("fm_rock_08", 3.6, 1.5, 2.6, 108),
        Flattened("fm_rock_09a", 2.6, 3.4, 1.6, 109),   Flattened("fm_rock_10", 2.8, 1.3, 2.0, 110),
        Flattened("fm_rock_11", 2.0, 1.1, 3.1, 111),    Irregular("mm_rock_01", 3.0, 2.3, 1.9, 201),
        Irregular("mm_rock_02", 1.8, 2.9, 2.2, 202),    Irregular("mm_rock_03", 2.4, 1.9, 3.2, 203),
        Irregular("mm_rock_04", 3.3, 2.0, 2.6, 204),    NearlyRound("sm_rock_05", 2.5, 2.3, 2.1, 305),
        NearlyRound("sm_rock_06", 2.2, 2.6, 2.4, 306),  NearlyRound("sm_rock_07", 2.1, 2.3, 2.5, 307),
        NearlyRound("sm_rock_08", 2.7, 2.2, 2.45, 308), NearlyRound("sm_rock_09", 2.3, 2.75, 2.5, 309),
        Platy("pm_rock_01", 3.2, 2.6, 0.8, 401),
    };
    return models;
}
