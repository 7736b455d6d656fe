#pragma once
// Whether a study has pebble rows at all: Siftwell enables its summary
// printouts and fills its summary grid and chart only then.
#include "bedloadmodel/Qb_Objects.h"

// Sites is a site list of bedload sites (count() and site(i), as SiteListOf).
template <typename Sites> bool HasPebbleData(const Sites &sites)
{
    for (int i = 0; i < sites.count(); ++i)
        if (static_cast<const TQbBaseSite &>(sites.site(i)).ZingCount() > 0)
            return true;
    return false;
}
