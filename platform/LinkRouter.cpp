/*
 * Turns a link target into a route chosen by its first character. File targets go through
 * ContentPaths::locate in their folder, and a refusal there leaves the route Refused; a located
 * path that does not exist is still returned, marked missing.
 */
#include "platform/LinkRouter.h"

#include "platform/ContentPaths.h"
#include "platform/Numeric.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr QChar Pound(0xA3);

LinkRoute resolve(LinkRoute::Kind kind, const QString &folder, const QString &name)
{
    LinkRoute route;
    const QString file = ContentPaths::locate(folder, name);
    // An empty path means locate refused the name, so the route keeps its default kind, Refused.
    if (file.isEmpty())
        return route;
    route.kind = kind;
    route.file = file;
    route.missing = !QFileInfo::exists(file);
    return route;
}

QString imagesFolder(const QString &htmlFolder)
{
    // The images folder is matched case-insensitively; when there is none, the path it would have
    // is used.
    const QString found = ContentPaths::find(htmlFolder, QStringLiteral("images"));
    return found.isEmpty() ? QDir(htmlFolder).filePath(QStringLiteral("images")) : found;
}

} // namespace

int RiverPhotoNumber(int trackPosition, int trackMaximum)
{
    if (trackMaximum <= 0)
        return 0;
    // Ties go to even: position 275 of 500 is 5.5 km and gives 6, while 225 is 4.5 km and gives 4;
    // the clamp covers positions beyond the track.
    const long double km = static_cast<long double>(trackPosition) * 10 / trackMaximum;
    return static_cast<int>(std::clamp<int64_t>(Round(km), 0, 10));
}

LinkRoute RouteLink(const QString &target, const LinkContext &context)
{
    // Picture and clip names drop their prefix character, but the page route takes the whole
    // target.
    const QString rest = target.mid(1);
    if (target.startsWith(QLatin1Char('$')))
        return resolve(LinkRoute::Picture, imagesFolder(context.htmlFolder), rest);
    if (target.startsWith(Pound))
        return resolve(LinkRoute::Clip, context.videoFolder, rest);
    // With riverPhotoLinks off, a "*" target falls through and is resolved as a page name,
    // asterisk included.
    if (target.startsWith(QLatin1Char('*')) && context.riverPhotoLinks) {
        LinkRoute route;
        route.kind = LinkRoute::RiverPhoto;
        route.river = RiverPhotoNumber(context.trackPosition, context.trackMaximum);
        return route;
    }
    return resolve(LinkRoute::Page, context.htmlFolder, target);
}

const char *RouteName(LinkRoute::Kind kind)
{
    switch (kind) {
    case LinkRoute::Page: return "page";
    case LinkRoute::Picture: return "picture";
    case LinkRoute::Clip: return "clip";
    case LinkRoute::RiverPhoto: return "river-photo";
    case LinkRoute::Refused: break;
    }
    return "refused";
}
