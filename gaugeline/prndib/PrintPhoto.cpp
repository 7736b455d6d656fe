/*
 * Makes a site photo ready to print and draws it fitted into an area. PrintablePhoto decodes and
 * converts the photo once. PrintPhoto answers the rect it used: a one-pixel strip at the area's
 * top for no photo, the whole area when conversion failed, and otherwise the fitted rect. An empty
 * fitted rect draws nothing.
 */
#include "PrintPhoto.h"

#include "WinCanvas.h"

#include <QPainter>

PrintablePhoto::PrintablePhoto(const SitePhoto &photo) : kind_(photo.kind())
{
    if (kind_ == SitePhoto::KindNone)
        return;
    Dib dib;
    if (!BitmapToDib(photo.decode(), dib))
        return;
    width_ = dib.Width;
    height_ = dib.Height;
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
    canvas.DrawEmbedded(drawn, QStringLiteral("photo"), [picture = photo.picture(), drawn](QPainter &painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(drawn.toQRect(), picture);
    });
    return drawn;
}

WinRect PrintPhoto(WinCanvas &canvas, const SitePhoto &photo, const WinRect &a)
{
    return PrintPhoto(canvas, PrintablePhoto(photo), a);
}
