#pragma once
// Where a link of an information page leads. The target is the href exactly
// as the page writes it; its first character picks the action: "$" a picture
// of HTML/images, the pound sign a clip of Video, "*" (Eddyworks) the river
// photograph of the current position, anything else a page of HTML. Every
// target is resolved inside its own folder, letter case aside; one that
// would lead out of it (or names no file at all) is refused.
#include <QString>

struct LinkContext {
    QString htmlFolder; // with or without its trailing separator
    QString videoFolder;
    bool riverPhotoLinks = false; // "*" shows the river photograph
    int trackPosition = 0;        // the river position track bar's value
    int trackMaximum = 500;       // and its maximum: the track spans 10 km
};

struct LinkRoute {
    enum Kind { Page, Picture, Clip, RiverPhoto, Refused };
    Kind kind = Refused;
    QString file;         // the resolved file, or the joined name when missing
    bool missing = false; // no such file (but the name stays inside its folder)
    int river = 0;        // RiverPhoto: the photograph's number, 0 to 10
};

LinkRoute RouteLink(const QString &target, const LinkContext &context);
// The photographs are numbered as the map's grid lines, by kilometre: the
// photograph of a position is that of the nearest kilometre, 0 to 10.
int RiverPhotoNumber(int trackPosition, int trackMaximum);
const char *RouteName(LinkRoute::Kind kind); // "page", "picture", "clip", "river-photo", "refused"
