#pragma once
// The re-open list: the last four project files, most recent first, kept in
// the program's settings group as "MRU/1" to "MRU/4".
#include <QString>
#include <QStringList>

class SettingsStore;

class RecentFiles {
public:
    static constexpr int MaxEntries = 4;

    // Puts fileName on top. A name already listed moves up; a new one may push
    // the oldest out. Names are compared exactly: on this system two names
    // that differ only in case are two files.
    void add(const QString &fileName);
    void clear() { names_.clear(); }
    const QStringList &names() const { return names_; }
    bool isEmpty() const { return names_.isEmpty(); }

    // "&" + position (1-based) + " " + the name without its folder, with an
    // "&" in the name doubled so that it shows as typed.
    static QString captionOf(int position, const QString &fileName);

    // LoadMRU: reads "4" down to "1", each added on top, so "1" ends first.
    void load(const SettingsStore &store, const QString &programKey);
    // SaveMRU: writes one value per entry and removes the values beyond.
    void save(SettingsStore &store, const QString &programKey) const;

private:
    QStringList names_;
};
