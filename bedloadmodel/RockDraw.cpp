/*
 * Draws a random simulated rock for a site and turns it into the scale and axis record stored with
 * a pebble row. DrawRandomRock reseeds the generator and picks a model. DrawRockFor then draws a
 * size around TypicalSize of the distance, three shape factors and a texture for the model's
 * group. ShapeRock scales the model so that its longest scaled axis measures one tenth of the
 * drawn size, and records which model axes are a, b and c. RockLength and UsableStoredRock read a
 * stored record back the same way.
 */
#include "bedloadmodel/RockDraw.h"

#include "bedloadmodel/TypicalSize.h"
#include "platform/Numeric.h"
#include "platform/RandomSource.h"

#include <cmath>

namespace {

const char *const kModelFiles[kRockModelCount] = {
    "3ds\\fm_rock_01.3ds", "3ds\\fm_rock_02.3ds", "3ds\\fm_rock_07.3ds", "3ds\\fm_rock_08.3ds", "3ds\\fm_rock_09a.3ds",
    "3ds\\fm_rock_10.3ds", "3ds\\fm_rock_11.3ds", "3ds\\mm_rock_01.3ds", "3ds\\mm_rock_02.3ds", "3ds\\mm_rock_03.3ds",
    "3ds\\mm_rock_04.3ds", "3ds\\sm_rock_05.3ds", "3ds\\sm_rock_06.3ds", "3ds\\sm_rock_07.3ds", "3ds\\sm_rock_08.3ds",
    "3ds\\sm_rock_09.3ds", "3ds\\pm_rock_01.3ds",
};

const char *const kTextureFiles[9] = {
    "Textures\\RT_01.jpg", "Textures\\RT_02.jpg", "Textures\\RT_03.jpg", "Textures\\RT_04.jpg", "Textures\\RT_05.jpg",
    "Textures\\RT_06.jpg", "Textures\\RT_07.jpg", "Textures\\RT_08.jpg", "Textures\\RT_09.jpg",
};

float ShapeFactor()
{
    // 0.2 plus one tenth of below(9): a draw of 3 gives 0.5.
    return Single(Rng().below(9) * 0.1L + 0.2L);
}

// Each model group has the textures that suit its look.
int32_t RandomTexture(int32_t model)
{
    if (model < 7)
        return 1 + static_cast<int32_t>(Rng().below(5));
    if (model <= 10)
        return static_cast<int32_t>(Rng().below(9));
    if (model <= 15)
        return 7 + static_cast<int32_t>(Rng().below(2));
    // Models above 15 get 10, which lies outside the nine texture files, so RockTextureFile gives
    // them its fallback name.
    return 10;
}

} // namespace

QString RockModelFile(int32_t index)
{
    // Any index outside the table names the last model.
    return QString::fromLatin1(kModelFiles[index >= 0 && index < kRockModelCount ? index : kRockModelCount - 1]);
}

QString RockTextureFile(int32_t index)
{
    return index >= 0 && index < 9 ? QString::fromLatin1(kTextureFiles[index])
                                   : QStringLiteral("Textures\\pm_rock.jpg");
}

float GaussRandom(float mean, float sd)
{
    float u1, s;
    // Marsaglia's polar method: u1 and u2 are uniform on [-1, 1) and are kept only when their
    // point lies inside the unit circle. u1 x sqrt(-2 ln s / s) is then standard normal; it is
    // scaled by sd and shifted by mean.
    do {
        u1 = Single(2.0L * Rng().uniform() - 1.0L);
        const Extended u2 = 2.0L * Rng().uniform() - 1.0L;
        s = Single(Extended(u1) * u1 + u2 * u2);
        // s = 0 would take the logarithm of zero; draw again as for s >= 1.
    } while (s >= 1 || s == 0);
    return Single(u1 * std::sqrt(-2.0L * std::log(Extended(s)) / s) * sd + mean);
}

float ClampRockSize(float mm)
{
    // Written as !(mm >= min) so that a NaN also falls to the smallest size.
    if (!(mm >= kSmallestRockMm))
        return kSmallestRockMm;
    return mm > kLargestRockMm ? kLargestRockMm : mm;
}

std::array<int32_t, 3> SortRockAxes(const std::array<float, 3> &scaledExtents)
{
    std::array<float, 3> value = scaledExtents;
    std::array<int32_t, 3> axis{0, 1, 2};
    // The pairwise swaps leave the axis of the largest value first: extents 1, 2, 3 give axes 2,
    // 1, 0, and extents 3, 1, 2 give 0, 2, 1.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (j != i && value[j] < value[i]) {
                std::swap(value[i], value[j]);
                std::swap(axis[i], axis[j]);
            }
    return axis;
}

RockChoice DrawRandomRock(float km)
{
    return DrawRockFor(DrawRockModel(), km);
}

int32_t DrawRockModel()
{
    Rng().randomize();
    return static_cast<int32_t>(Rng().below(kRockModelCount));
}

RockChoice DrawRockFor(int32_t model, float km)
{
    RockChoice choice;
    choice.model = model;
    const float typical = TypicalSize(km);
    // The standard deviation is 30% of the typical size: a typical size of 50 gives 15.
    choice.size = ClampRockSize(GaussRandom(typical, Single(0.3L * typical)));
    for (float &factor : choice.factors)
        factor = ShapeFactor();
    choice.texture = RandomTexture(choice.model);
    return choice;
}

RockShape ShapeRock(const RockChoice &choice, const std::array<float, 3> &extents)
{
    std::array<float, 3> scaled;
    for (int i = 0; i < 3; ++i)
        scaled[i] = Single(Extended(extents[i]) * choice.factors[i]);
    const std::array<int32_t, 3> axes = SortRockAxes(scaled);
    const float longest = scaled[axes[0]];
    // Scaling by q makes the longest axis size x 0.1. A size of 40 and a longest scaled extent of
    // 8 give q = 0.5, and 8 x 0.5 = 4.
    const float q = Single(choice.size * 0.1L / longest);

    RockShape shape;
    shape.info.Model = choice.model;
    shape.info.Texture = choice.texture;
    shape.info.AxisA = axes[0];
    shape.info.AxisB = axes[1];
    shape.info.AxisC = axes[2];
    shape.info.ScaleX = Single(Extended(q) * choice.factors[0]);
    shape.info.ScaleY = Single(Extended(q) * choice.factors[1]);
    shape.info.ScaleZ = Single(Extended(q) * choice.factors[2]);
    // L from the recorded scale, exactly as a stored rock's: q x longest can
    // differ from extent x (q x factor) in the last bit, and a stored rock
    // must come back in the very same view.
    shape.length = RockLength(shape.info, extents);
    return shape;
}

float RockLength(const TRockInfo &rock, const std::array<float, 3> &extents)
{
    switch (rock.AxisA) {
    case 0: return Single(Extended(extents[0]) * rock.ScaleX);
    case 1: return Single(Extended(extents[1]) * rock.ScaleY);
    // An AxisA other than 0 or 1 is read as z. UsableStoredRock accepts only a permutation of 0, 1
    // and 2.
    default: return Single(Extended(extents[2]) * rock.ScaleZ);
    }
}

bool UsableRockLength(float length)
{
    return std::isfinite(length) && length > 1e-6f;
}

bool UsableStoredRock(const TRockInfo &rock, const std::array<float, 3> &extents)
{
    // Each axis lies in 0..2 and all three differ, so a, b and c name different model axes.
    const bool permutation = rock.AxisA >= 0 && rock.AxisA <= 2 && rock.AxisB >= 0 && rock.AxisB <= 2 && rock.AxisC >= 0
        && rock.AxisC <= 2 && rock.AxisA != rock.AxisB && rock.AxisA != rock.AxisC && rock.AxisB != rock.AxisC;
    if (!permutation)
        return false;
    for (float scale : {rock.ScaleX, rock.ScaleY, rock.ScaleZ})
        if (!std::isfinite(scale) || !(scale > 0))
            return false;
    const float length = RockLength(rock, extents);
    return UsableRockLength(length) && length <= kLargestStoredRockLength;
}
