#include "LinkRouter.h"

#include "ContentPaths.h"
#include "Numeric.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr QChar Pound(0xA3);

// A name that stays inside its folder whatever the folder holds: relative,
// without drive, "." or ".." parts.
bool staysInside(const QString &name)
{
    QString normalised = name;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normalised.isEmpty() || normalised.startsWith(QLatin1Char('/')) || normalised.contains(QLatin1Char(':')))
        return false;
    const QStringList parts = normalised.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    for (const QString &part : parts)
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

LinkRoute resolve(LinkRoute::Kind kind, const QString &folder, const QString &name)
{
    LinkRoute route;
    if (!staysInside(name))
        return route;
    const QString found = ContentPaths::find(folder, name);
    if (!found.isEmpty()) {
        route.kind = kind;
        route.file = found;
        return route;
    }
    QString joined = QDir::cleanPath(folder + QLatin1Char('/') + QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')));
    // A name that exists but lies outside (through a link) is refused, not missing.
    if (QFileInfo::exists(joined))
        return route;
    route.kind = kind;
    route.file = joined;
    route.missing = true;
    return route;
}

QString imagesFolder(const QString &htmlFolder)
{
    const QString found = ContentPaths::find(htmlFolder, QStringLiteral("images"));
    return found.isEmpty() ? QDir(htmlFolder).filePath(QStringLiteral("images")) : found;
}

} // namespace

int RiverPhotoNumber(int trackPosition)
{
    return static_cast<int>(std::min<int64_t>(Round(trackPosition * 0.025L) + 1, 10));
}

LinkRoute RouteLink(const QString &target, const LinkContext &context)
{
    const QString rest = target.mid(1);
    if (target.startsWith(QLatin1Char('$')))
        return resolve(LinkRoute::Picture, imagesFolder(context.htmlFolder), rest);
    if (target.startsWith(Pound))
        return resolve(LinkRoute::Clip, context.videoFolder, rest);
    if (target.startsWith(QLatin1Char('*')) && context.riverPhotoLinks) {
        LinkRoute route;
        route.kind = LinkRoute::RiverPhoto;
        route.river = RiverPhotoNumber(context.trackPosition);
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
