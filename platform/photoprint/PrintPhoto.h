#pragma once
// The one routine that prints a field site's photograph, for both field
// programs: the stored picture is decoded as the photo view decodes it, turned
// into a device-independent bitmap and drawn from that bitmap, fitted into a
// box with its aspect ratio kept.
#include "platform/SitePhoto.h"
#include "platform/WinRect.h"
#include "platform/photoprint/PrnDib.h"

#include <QImage>
#include <QSize>

#include <cstdint>

class WinCanvas;

// A photograph made ready once and printed as often as pages are drawn.
class PrintablePhoto {
public:
    PrintablePhoto() = default;
    // within: the most pixels the bitmap is made with (aspect kept); an
    // invalid size keeps the photograph's own.
    explicit PrintablePhoto(const SitePhoto &photo, QSize within = QSize());

    uint8_t kind() const { return kind_; }
    // Whether the conversion gave a bitmap to draw.
    bool converted() const { return !picture_.isNull(); }
    // The photograph's own size, which sets its proportions on paper.
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    // The bitmap drawn back from the DIB's two blocks.
    const QImage &picture() const { return picture_; }

private:
    uint8_t kind_ = SitePhoto::KindNone;
    int32_t width_ = 0;
    int32_t height_ = 0;
    QImage picture_;
};

// Draws the photograph into A and gives the rectangle it covers: kind 0
// draws nothing and gives A's top edge one pixel high; a photograph that
// cannot be converted draws nothing and gives A.
WinRect PrintPhoto(WinCanvas &canvas, const PrintablePhoto &photo, const WinRect &a);
WinRect PrintPhoto(WinCanvas &canvas, const SitePhoto &photo, const WinRect &a);
// The photograph's place in A while it is being made ready: a light grey
// rectangle where PrintPhoto will draw it, from the picture's header alone.
WinRect PrintPhotoPlaceholder(WinCanvas &canvas, const SitePhoto &photo, const WinRect &a);
