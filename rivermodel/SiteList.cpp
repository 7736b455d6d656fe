/*
 * Stores a study's named sites in order, each entry owning its site.
 */
#include "SiteList.h"

#include <utility>

TRiverSite &SiteList::append(const QString &name, std::unique_ptr<TRiverSite> site)
{
    entries_.push_back({name, std::move(site)});
    return *entries_.back().site;
}

void SiteList::remove(int index)
{
    entries_.at(static_cast<std::size_t>(index));   // range check
    entries_.erase(entries_.begin() + index);
}

void SiteList::swap(int a, int b)
{
    std::swap(entries_.at(static_cast<std::size_t>(a)), entries_.at(static_cast<std::size_t>(b)));
}

void SiteList::renumber()
{
    // Names follow current positions from 1: after removing Site 2 of three, the last becomes Site
    // 2.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        entries_[i].name = QStringLiteral("Site %1").arg(i + 1);
}
