/*
 * Serves icons from resource pictures named by size and index. They come from images decoded ahead
 * on a background thread and held in a shared future, or, before decodeAhead has run, straight
 * from the resource file.
 */
#include "common/controls/uDataMod.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

#include <future>
#include <vector>

namespace {

struct DecodedLists {
    std::vector<QImage> list24;
    std::vector<QImage> list16;
};

QString picturePath(int size, int index)
{
    // Size 24 and index 5 give ":/ImageList24/5.png".
    return QStringLiteral(":/ImageList%1/%2.png").arg(size).arg(index);
}

// A picture that is missing decodes as a null image.
std::vector<QImage> decodeList(int size, int count)
{
    std::vector<QImage> images;
    images.reserve(size_t(count));
    for (int index = 0; index < count; ++index)
        images.emplace_back(picturePath(size, index));
    return images;
}

std::shared_future<DecodedLists> &decodedAhead()
{
    static std::shared_future<DecodedLists> lists;
    return lists;
}

QIcon listIcon(int size, int count, int index)
{
    // The range is checked first, so the vector lookup below stays in bounds.
    if (index < 0 || index >= count)
        return QIcon();
    if (decodedAhead().valid()) {
        // get blocks until the background decoding ends, so an early call waits for both lists.
        const DecodedLists &lists = decodedAhead().get();
        const QImage &image = (size == 24 ? lists.list24 : lists.list16)[size_t(index)];
        return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
    }
    const QString path = picturePath(size, index);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

} // namespace

QIcon TDataMod::icon24(int index)
{
    return listIcon(24, Buttons24Count, index);
}

QIcon TDataMod::icon16(int index)
{
    return listIcon(16, Buttons16Count, index);
}

void TDataMod::decodeAhead()
{
    decodedAhead() = std::async(std::launch::async, [] {
                         return DecodedLists{decodeList(24, Buttons24Count), decodeList(16, Buttons16Count)};
                     }).share();
}
