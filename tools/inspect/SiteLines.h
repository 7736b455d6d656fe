#pragma once
// The record lines in which tidemark-inspect reads and prints bedload sites:
// "distance km", "sieve phi empty full" (full -1 or empty: not weighed),
// "pebble a b c" and "rock model texture sx sy sz axa axb axc", tab-separated,
// '#' starting a comment.
#include "bedloadmodel/Qb_Objects.h"

#include <QByteArray>

#include <vector>

// One site, its percentages recomputed from the weights.
TQbSimSite ParseSiteLines(const QByteArray &text);
// One site, or several each opened by a line "site<TAB>N".
std::vector<TQbSimSite> ParseSiteBlocks(const QByteArray &text);
// A stored site stream, read as the programs read it; nothing recomputed.
TQbSimSite LoadSite(const QByteArray &stream);
// The site as record lines, values as stored.
void PrintSiteLines(const TQbSimSite &site);
