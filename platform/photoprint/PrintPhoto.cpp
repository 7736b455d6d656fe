/*
 * Makes a photograph printable: it is decoded, turned into a DIB and back into an image, then
 * drawn fitted into a box through the canvas's embedded-picture call. The placeholder fits the
 * size read from the picture header, so it takes the place the photograph will take.
 */
#include "platform/photoprint/PrintPhoto.h"

#include "platform/WinCanvas.h"

#include <QPainter>

namespace {

// The light grey of a photograph's place while it is being made ready.
const QColor PlaceholderFill(236, 236, 236);
const QColor PlaceholderEdge(200, 200, 200);

} // namespace

PrintablePhoto::PrintablePhoto(const SitePhoto &photo, QSize within) : kind_(photo.kind())
{
    if (kind_ == SitePhoto::KindNone)
        return;
    Dib dib;
    if (!BitmapToDib(photo.decode(within), dib))
        return;
    // A picture scaled down while decoding still fits its box in the
    // photograph's own proportions.
    const QSize full = photo.pictureSize();
    width_ = full.isValid() ? full.width() : dib.Width;
    height_ = full.isValid() ? full.height() : dib.Height;
    picture_ = DibImage(dib);
}

WinRect PrintPhoto(WinCanvas &canvas, const PrintablePhoto &photo, const WinRect &a)
{
    if (photo.kind() == SitePhoto::KindNone)
        return WinRect(a.Left, a.Top, a.Right, a.Top + 1);
    if (!photo.converted())
        return a;
    const WinRect drawn = FitPhoto(a, photo.width(), photo.height());
    if (drawn.isEmpty())
        return drawn;
    // The image is captured by value, so the routine still has it if the canvas runs it after this
    // PrintablePhoto is gone.
    canvas.drawEmbedded(drawn, QStringLiteral("photo"), [picture = photo.picture(), drawn](QPainter &painter) {
        // The bitmap is scaled to drawn, so smooth filtering is asked for.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(drawn.toQRect(), picture);
    });
    return drawn;
}

WinRect PrintPhotoPlaceholder(WinCanvas &canvas, const SitePhoto &photo, const WinRect &a)
{
    if (photo.kind() == SitePhoto::KindNone)
        return WinRect(a.Left, a.Top, a.Right, a.Top + 1);
    const QSize size = photo.pictureSize();
    if (!size.isValid())
        return a;
    const WinRect drawn = FitPhoto(a, size.width(), size.height());
    canvas.Pen = WinPen();
    canvas.Pen.Color = PlaceholderEdge;
    canvas.Brush = WinBrush{PlaceholderFill, WinBrushStyle::Solid};
    canvas.rectangle(drawn);
    // The pen and brush are reset so that later drawing does not inherit the grey; the brush is
    // left clear.
    canvas.Brush.Style = WinBrushStyle::Clear;
    canvas.Pen = WinPen();
    return drawn;
}

WinRect PrintPhoto(WinCanvas &canvas, const SitePhoto &photo, const WinRect &a)
{
    // The invalid within size decodes the picture at its own size, for this one print.
    return PrintPhoto(canvas, PrintablePhoto(photo), a);
}
