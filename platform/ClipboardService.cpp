/*
 * Builds clipboard contents: text in two encodings, and drawings as SVG plus an image of the same
 * size. The set functions hand the QMimeData to the system clipboard, which takes ownership, hence
 * release().
 */
#include "platform/ClipboardService.h"

#include "platform/Cp1252.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

namespace ClipboardService {

std::unique_ptr<QMimeData> TabbedTextMime(const QString &text)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setText(text);
    mime->setData(QStringLiteral("text/plain;charset=windows-1252"), UnicodeToCp1252(text));
    return mime;
}

std::unique_ptr<QMimeData> VectorMime(QSize size, const DrawFunction &draw)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(96);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    {
        QPainter painter(&generator);
        draw(painter);
    }

    // draw is called a second time for the raster form, on a white background at the same size.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        draw(painter);
    }

    auto mime = std::make_unique<QMimeData>();
    mime->setData(QStringLiteral("image/svg+xml"), svg);
    mime->setImageData(image);
    return mime;
}

void setTabbedText(const QString &text)
{
    QGuiApplication::clipboard()->setMimeData(TabbedTextMime(text).release());
}

void setVector(QSize size, const DrawFunction &draw)
{
    QGuiApplication::clipboard()->setMimeData(VectorMime(size, draw).release());
}

void setImage(const QImage &image)
{
    QGuiApplication::clipboard()->setImage(image);
}

} // namespace ClipboardService
