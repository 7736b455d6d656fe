#pragma once
// The sites of a study in study order, each with the name the site list
// shows. The list owns its sites; graphs, statistics and printouts read them
// through const access. Each program's site type makes its own list.
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

template <typename Site> class SiteListOf {
public:
    struct Entry {
        QString name;
        std::unique_ptr<Site> site;
    };

    int count() const { return static_cast<int>(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    // index is 0-based and must lie in 0..count() - 1.
    const Site &site(int index) const { return *entries_.at(static_cast<std::size_t>(index)).site; }
    Site &site(int index) { return *entries_.at(static_cast<std::size_t>(index)).site; }
    const QString &name(int index) const { return entries_.at(static_cast<std::size_t>(index)).name; }

    // Returns the appended site.
    Site &append(const QString &name, std::unique_ptr<Site> site)
    {
        entries_.push_back({name, std::move(site)});
        return *entries_.back().site;
    }

    void remove(int index)
    {
        entries_.at(static_cast<std::size_t>(index)); // range check
        entries_.erase(entries_.begin() + index);
    }

    void swap(int a, int b)
    {
        std::swap(entries_.at(static_cast<std::size_t>(a)), entries_.at(static_cast<std::size_t>(b)));
    }

    void clear() { entries_.clear(); }

    // Names the sites "Site 1" .. "Site n" in list order.
    void renumber()
    {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            entries_[i].name = QStringLiteral("Site %1").arg(i + 1);
    }

    QStringList names() const
    {
        QStringList result;
        for (const Entry &entry : entries_)
            result << entry.name;
        return result;
    }

private:
    std::vector<Entry> entries_;
};
