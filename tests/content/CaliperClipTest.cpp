// Gravelon's caliper clip: a reading is shown only while both jaws rest on the
// pebble, never while they open or close.
#include "tools/make_clips/ClipScenes.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

const ClipScene &caliperScene()
{
    const std::vector<ClipScene> &scenes = AllClipScenes();
    const auto found = std::find_if(scenes.begin(), scenes.end(),
                                    [](const ClipScene &scene) { return scene.fileName == "Caliper.ogv"; });
    return *found;
}

bool isJaw(QRgb pixel)
{
    return std::abs(qRed(pixel) - 185) + std::abs(qGreen(pixel) - 190) + std::abs(qBlue(pixel) - 200) < 12;
}

// The distance between the jaws' inner faces, read along a row through them.
int jawGap(const QImage &frame)
{
    const int y = 120;
    int left = 0;
    while (left < frame.width() && !isJaw(frame.pixel(left, y)))
        ++left;
    while (left < frame.width() && isJaw(frame.pixel(left, y)))
        ++left;
    int right = frame.width() - 1;
    while (right > 0 && !isJaw(frame.pixel(right, y)))
        --right;
    while (right > 0 && isJaw(frame.pixel(right, y)))
        --right;
    return right - left;
}

// The label box sits in the lower left corner, on the clip's plain ground.
bool showsReading(const QImage &frame)
{
    return qGray(frame.pixel(12, 219)) > qGray(QColor(232, 226, 212).rgb()) + 10;
}

} // namespace

TEST(CaliperClip, TheReadingShowsOnlyWhileTheJawsRestOnThePebble)
{
    const ClipScene &scene = caliperScene();
    const int perAxis = ClipFrameCount / 3;
    int shown = 0;
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<int> gaps;
        std::vector<bool> readings;
        for (int i = axis * perAxis; i < (axis + 1) * perAxis; ++i) {
            QImage frame(scene.size, QImage::Format_RGB32);
            scene.draw(frame, double(i) / ClipFrameCount);
            gaps.push_back(jawGap(frame));
            readings.push_back(showsReading(frame));
        }
        const int closed = *std::min_element(gaps.begin(), gaps.end());
        for (std::size_t k = 0; k < gaps.size(); ++k) {
            EXPECT_EQ(readings[k], gaps[k] <= closed + 1) << "axis " << axis << " frame " << k << " gap " << gaps[k];
            shown += readings[k];
        }
    }
    EXPECT_GT(shown, 0);
}
