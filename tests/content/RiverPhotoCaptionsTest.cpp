// The Information page's "photograph of the river where you are standing":
// at every position of the track, on either screen's track length, the
// photograph opened carries the caption of the kilometre nearest to it.
#include "platform/LinkRouter.h"
#include "tools/riverart/PhotoKit.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

QString imagesFolder()
{
    return QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Eddyworks/HTML/images");
}

// Which caption the photograph carries: drawing the right one over it again
// changes it least (the same letters land on the same pixels).
int captionKilometre(const QImage &photo, bool winter)
{
    int best = -1;
    qint64 bestChange = 0;
    for (int km = 0; km <= ReachKilometres; ++km) {
        QImage redrawn = photo.convertToFormat(QImage::Format_RGB32);
        QPainter painter(&redrawn);
        DrawPhotoCaption(painter, km, winter);
        painter.end();
        qint64 change = 0;
        const QImage original = photo.convertToFormat(QImage::Format_RGB32);
        for (int y = PhotoSize.height() - 60; y < PhotoSize.height(); ++y)
            for (int x = 0; x < PhotoSize.width() / 2; ++x)
                change += std::abs(qGray(redrawn.pixel(x, y)) - qGray(original.pixel(x, y)));
        if (best < 0 || change < bestChange) {
            best = km;
            bestChange = change;
        }
    }
    return best;
}

TEST(RiverPhotoCaptions, TheCaptionReaderKnowsEachKilometre)
{
    // The reader itself, on clean drawings of every caption.
    for (int km = 0; km <= ReachKilometres; ++km) {
        QImage photo(PhotoSize, QImage::Format_RGB32);
        photo.fill(QColor(90, 120, 80));
        QPainter painter(&photo);
        DrawPhotoCaption(painter, km, false);
        painter.end();
        EXPECT_EQ(captionKilometre(photo, false), km);
    }
}

TEST(RiverPhotoCaptions, EveryTrackPositionOpensThePhotographOfItsNearestKilometre)
{
    std::map<QString, int> captions;
    const QDir images(imagesFolder());
    for (const int maximum : {500, 400}) { // the large and the small layout's track
        for (int position = 0; position <= maximum; ++position) {
            const LinkContext context{QStringLiteral("unused"), QString(), true, position, maximum};
            const int number = RouteLink(QStringLiteral("*"), context).river;
            const double km = 10.0 * position / maximum;
            for (const bool winter : {false, true}) {
                const QString name = (winter ? QStringLiteral("WRiver_") : QStringLiteral("River_"))
                    + QString::number(number) + QStringLiteral(".jpg");
                auto caption = captions.find(name);
                if (caption == captions.end()) {
                    const QImage photo(images.filePath(name));
                    ASSERT_FALSE(photo.isNull()) << qPrintable(name);
                    caption = captions.emplace(name, captionKilometre(photo, winter)).first;
                }
                EXPECT_LE(std::abs(caption->second - km), 0.5)
                    << "position " << position << " of " << maximum << ": " << qPrintable(name);
            }
        }
    }
}

} // namespace
