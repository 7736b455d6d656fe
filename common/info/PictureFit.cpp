#include "common/info/PictureFit.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace {

constexpr int PageWidthProperty = QTextFormat::UserProperty + 1;
constexpr int PageHeightProperty = QTextFormat::UserProperty + 2;

// The page's size for a picture: its width and height attributes, or the
// picture's own size (and proportions) where the page leaves them out.
QSizeF pageSize(const QTextImageFormat &format, QTextDocument &document)
{
    if (format.hasProperty(PageWidthProperty))
        return {format.doubleProperty(PageWidthProperty), format.doubleProperty(PageHeightProperty)};
    const QSizeF own = document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>().size();
    QSizeF size(format.width(), format.height());
    if (size.width() <= 0 && size.height() <= 0)
        return own;
    if (size.width() <= 0)
        size.setWidth(own.height() > 0 ? size.height() * own.width() / own.height() : 0);
    if (size.height() <= 0)
        size.setHeight(own.width() > 0 ? size.width() * own.height() / own.width() : 0);
    return size;
}

struct Refit {
    int position; // the picture's character
    QTextImageFormat format;
};

} // namespace

void FitPictures(QTextDocument &document, qreal room)
{
    std::vector<Refit> refits;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const qreal blockRoom = room - block.blockFormat().leftMargin() - block.blockFormat().rightMargin();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QTextImageFormat format = it.fragment().charFormat().toImageFormat();
            if (!format.isValid())
                continue;
            const QSizeF page = pageSize(format, document);
            const QSizeF shown = page.width() > blockRoom ? page * (std::max(blockRoom, 1.0) / page.width()) : page;
            if (format.hasProperty(PageWidthProperty) && qFuzzyCompare(format.width(), shown.width()))
                continue;
            format.setProperty(PageWidthProperty, page.width());
            format.setProperty(PageHeightProperty, page.height());
            format.setWidth(shown.width());
            format.setHeight(shown.height());
            // Pictures side by side with the same format share a fragment.
            for (int i = 0; i < it.fragment().length(); ++i)
                refits.push_back({it.fragment().position() + i, format});
        }
    }
    // The formats change after the walk, which they would otherwise disturb.
    for (const Refit &refit : refits) {
        QTextCursor cursor(&document);
        cursor.setPosition(refit.position);
        cursor.setPosition(refit.position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(refit.format);
    }
}
