/*
 * Keeps the re-open list in memory as a most-recent-first list of names and moves it to and from
 * the settings store, one string value per position under the program's key.
 */
#include "common/frame/RecentFiles.h"

#include "platform/SettingsStore.h"

#include <QFileInfo>

namespace {

// The settings key for one list position: programKey "Prog" and position 3 give "Prog/MRU/3".
QString valueKey(const QString &programKey, int position)
{
    return programKey + QStringLiteral("/MRU/") + QString::number(position);
}

} // namespace

void RecentFiles::add(const QString &fileName)
{
    // Removing before prepending keeps each name at most once, so adding a listed name moves it to
    // the top rather than listing it twice.
    names_.removeAll(fileName);
    names_.prepend(fileName);
    // Drops from the tail, the oldest end, until no more than MaxEntries remain.
    while (names_.size() > MaxEntries)
        names_.removeLast();
}

QString RecentFiles::captionOf(int position, const QString &fileName)
{
    QString name = QFileInfo(fileName).fileName();
    // A single "&" would underline the next letter as a shortcut. So "a&b.ew" at position 2
    // becomes "&2 a&&b.ew", which shows "2 a&b.ew" with 2 as its key.
    name.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QLatin1Char('&') + QString::number(position) + QLatin1Char(' ') + name;
}

void RecentFiles::load(const SettingsStore &store, const QString &programKey)
{
    clear();
    // Empty or missing values are skipped, so gaps in the stored positions close up.
    for (int k = MaxEntries; k >= 1; --k) {
        const QString name = store.readString(valueKey(programKey, k)).value_or(QString());
        if (!name.isEmpty())
            add(name);
    }
}

void RecentFiles::save(SettingsStore &store, const QString &programKey) const
{
    for (int k = 1; k <= MaxEntries; ++k) {
        // Removing the positions past the list's end keeps a shorter list from leaving older names
        // behind for the next load.
        if (k <= names_.size())
            store.writeString(valueKey(programKey, k), names_[k - 1]);
        else
            store.remove(valueKey(programKey, k));
    }
}
