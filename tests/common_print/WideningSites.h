#pragma once
// Sites for print tests of the flow programs: site i (from 0) lies i + 1 km
// downstream, is 2 + i metres wide with a V-shaped bed 0.4 m deep, and has
// one float time of 10 + i seconds over 10 m. Each program's site type.
#include <vector>

template <class Site> std::vector<Site> WideningSites(int count)
{
    std::vector<Site> sites(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Site &site = sites[static_cast<std::size_t>(i)];
        site.DistanceDownstream = float(i + 1);
        site.Width = float(2 + i);
        site.Points = {{0, 0}, {site.Width / 2, 0.4f}, {site.Width, 0}};
        site.MarkerDistance = 10;
        site.AddTime(float(10 + i));
    }
    return sites;
}
