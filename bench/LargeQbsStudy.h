#pragma once
// The study the Gravelon file benchmarks use: 1,000 sites, alternately a
// pebble site of 30 pebbles with their rocks and a sieve site of the 11 sieves
// from phi -5 to 5, all weighed. Distances run from 0 to 10 km.
#include "bedloadmodel/QbsProject.h"

inline QbsProject LargeQbsStudy(int count = 1000)
{
    QbsProject project;
    project.sites.resize(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        TQbSimSite &site = project.sites[std::size_t(i)];
        site.SetDistance(10.0f * float(i) / float(count));
        if (i % 2 == 0) {
            for (int p = 0; p < 30; ++p) {
                const float a = 20.0f + float((i + p * 7) % 40);
                site.AddZing({a, a * 0.7f, a * 0.3f});
                site.AddRockInfo({p % 17, p % 4, 1.0f, 0.7f, 0.3f, 0, 1, 2});
            }
        } else {
            site.InitSieves(-5, 5);
            for (int s = 0; s < site.SieveCount(); ++s)
                site.SetFullWeight(s, site.GetEmptyWeight(s) + float((i + s * 37) % 200));
        }
    }
    return project;
}
