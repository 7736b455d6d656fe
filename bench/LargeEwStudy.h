#pragma once
// The study the Eddyworks file benchmarks use: count sites (1,000 unless
// given) with 11 points and 5 times each. Distances and widths vary from site
// to site, with some widths repeated, so the statistics rank with ties.
#include "rivermodel/EwProject.h"

inline EwProject LargeEwStudy(int count = 1000)
{
    EwProject project;
    project.Sites.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        TRiverSite site;
        for (int p = 0; p <= 10; ++p)
            site.AddPoint({0.4f * float(p), 0.05f * float((p * (10 - p)) % 7)});
        for (int t = 0; t < 5; ++t)
            site.AddTime(10.0f + float((i + t) % 9));
        site.DistanceDownstream = 10.0f * float(i) / float(count);
        site.Width = 4 + 0.01f * float((i * 7919) % 997);
        site.MarkerDistance = 10;
        site.Gradient = 2;
        project.Sites.push_back(site);
    }
    return project;
}
