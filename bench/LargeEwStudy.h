#pragma once
// The study both Eddyworks file benchmarks use: 1,000 sites with 11 points
// and 5 times each.
#include "EwProject.h"

inline EwProject LargeEwStudy()
{
    EwProject project;
    for (int i = 0; i < 1000; ++i) {
        TRiverSite site;
        for (int p = 0; p <= 10; ++p)
            site.AddPoint({0.4f * float(p), 0.05f * float((p * (10 - p)) % 7)});
        for (int t = 0; t < 5; ++t)
            site.AddTime(10.0f + float((i + t) % 9));
        site.DistanceDownstream = 0.01f * float(i);
        site.Width = 4;
        site.MarkerDistance = 10;
        site.Gradient = 2;
        project.Sites.push_back(site);
    }
    return project;
}
