#pragma once
// The sites of a flow study in study order, each with the name the site list
// shows. The list owns its sites; graphs, statistics and printouts read them
// through const access.
#include "RiverSections.h"

#include <QString>

#include <memory>
#include <vector>

class SiteList {
public:
    struct Entry {
        QString name;
        std::unique_ptr<TRiverSite> site;
    };

    int count() const { return static_cast<int>(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    // index is 0-based and must lie in 0..count() - 1.
    const TRiverSite &site(int index) const { return *entries_.at(static_cast<std::size_t>(index)).site; }
    TRiverSite &site(int index) { return *entries_.at(static_cast<std::size_t>(index)).site; }
    const QString &name(int index) const { return entries_.at(static_cast<std::size_t>(index)).name; }

    // Returns the appended site.
    TRiverSite &append(const QString &name, std::unique_ptr<TRiverSite> site);
    void remove(int index);
    void swap(int a, int b);
    void clear() { entries_.clear(); }
    // Names the sites "Site 1" .. "Site n" in list order.
    void renumber();

private:
    std::vector<Entry> entries_;
};
