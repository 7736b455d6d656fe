// links PROGRAM FOLDER: every link of every information page in FOLDER's HTML
// folder, routed as the program's Information page routes it.
#include "platform/ContentPaths.h"
#include "platform/Cp1252.h"
#include "platform/LinkRouter.h"
#include "tools/inspect/Inspect.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// The accepted program names; only Eddyworks changes the routing, by enabling river photo links.
const QStringList Programs{"Eddyworks", "Gaugeline", "Gravelon", "Siftwell"};

// The href values as the page writes them, entities of the markup decoded.
QStringList linkTargets(const QString &page)
{
    // Matches double-quoted href attributes in anchor tags, case-insensitively; single-quoted or
    // unquoted values are not captured.
    static const QRegularExpression href(QStringLiteral(R"re(<a\s[^>]*href\s*=\s*"([^"]*)")re"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList targets;
    for (auto it = href.globalMatch(page); it.hasNext();) {
        QString target = it.next().captured(1);
        // Only these two entities are decoded, with &amp; replaced last, so "&amp;pound;" becomes
        // "&pound;" rather than a pound sign.
        target.replace(QLatin1String("&pound;"), QString(QChar(0xA3)))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        targets << target;
    }
    return targets;
}

QString routedFile(const LinkRoute &route)
{
    // Refused and river photo routes have no file; any other route prints its file, or "missing"
    // when the router found none.
    if (route.kind == LinkRoute::Refused || route.kind == LinkRoute::RiverPhoto)
        return {};
    return route.missing ? QStringLiteral("missing") : route.file;
}

void printLinks(const QStringList &args)
{
    if (args.size() != 2 || !Programs.contains(args[0]))
        throw UsageError();
    const QString folder = args[1];
    const QString html = ContentPaths::find(folder, QStringLiteral("HTML"));
    if (html.isEmpty())
        throw InputError("no HTML folder in " + folder.toStdString());
    LinkContext context;
    context.htmlFolder = html;
    const QString video = ContentPaths::find(folder, QStringLiteral("Video"));
    // When no Video folder is found, FOLDER/Video is used anyway, so video routes still have a
    // folder to resolve against.
    context.videoFolder = video.isEmpty() ? QDir(folder).filePath(QStringLiteral("Video")) : video;
    context.riverPhotoLinks = args[0] == QLatin1String("Eddyworks");
    PrintRow({"page", "target", "route", "file"});
    // Both .htm and .html pages are listed, sorted by name regardless of case, so the output order
    // does not depend on the file system.
    const QStringList pages = QDir(html).entryList({"*.htm", "*.html"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &page : pages) {
        // Each page is decoded as UTF-8 or CP1252 before links are searched for.
        const QString text = Utf8OrCp1252ToUnicode(ReadInputFile(QDir(html).filePath(page)));
        for (const QString &target : linkTargets(text)) {
            const LinkRoute route = RouteLink(target, context);
            PrintRow({page, target, QString::fromLatin1(RouteName(route.kind)), routedFile(route)});
        }
    }
}

const InspectRegistration registration("links", "links Eddyworks|Gaugeline|Gravelon|Siftwell FOLDER", printLinks);

} // namespace
