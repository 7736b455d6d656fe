/*
 * Decides where the spell checker looks, then turns dictionary names into file paths.
 * SystemSpellPlaces gathers candidate dictionary folders, the documents folder and a login name.
 * SetupSpellFiles maps each known dictionary name to the first .aff/.dic pair found in those
 * folders, creates the user folder, and derives the custom dictionary and learning file paths.
 * SafeFileNamePart keeps the login name to a single part of a file name.
 */
#include "common/notes/SpellSetup.h"

#include "common/frame/UserNameUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString SpellSubfolder = QStringLiteral("Harwick/Tide mark/spell");
const QString UserSubfolder = QStringLiteral("/Harwick/Tide mark");
const QString DebianHunspellFolder = QStringLiteral("/usr/share/hunspell");
constexpr int MaxNamePart = 64;

// The component's dictionary names and the hunspell dictionaries that stand for them.
QString hunspellNameOf(const QString &name)
{
    // The comparison ignores case, so "BRITISH.ADM" maps too. Any other name returns an empty
    // string, which SetupSpellFiles skips.
    if (name.compare(QLatin1String("british.adm"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("en_GB");
    if (name.compare(QLatin1String("American.adm"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("en_US");
    return {};
}

std::pair<QString, QString> findDictionary(const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QString aff = QDir(folder).filePath(name + QStringLiteral(".aff"));
        const QString dic = QDir(folder).filePath(name + QStringLiteral(".dic"));
        // Both files must sit in the same folder. The first folder in the list holding the pair
        // wins, so earlier folders take precedence.
        if (QFileInfo(aff).isFile() && QFileInfo(dic).isFile())
            return {aff, dic};
    }
    // An empty pair means the dictionary was not found; the caller tests the .aff path for
    // emptiness.
    return {};
}

} // namespace

QString SafeFileNamePart(const QString &name)
{
    QString part;
    for (QChar c : name) {
        const bool separator = c == QLatin1Char('/') || c == QLatin1Char('\\');
        if (separator || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            part += QLatin1Char('_');
        else
            part += c;
    }
    int dots = 0;
    // Leading dots become underscores one for one. For example, "../x" first turns its slash into
    // "_", giving ".._x", and then becomes "___x".
    while (dots < part.size() && part[dots] == QLatin1Char('.'))
        ++dots;
    part.replace(0, dots, QString(dots, QLatin1Char('_')));
    // The cut happens after the replacements, so the limit of 64 counts the final characters.
    part.truncate(MaxNamePart);
    return part.isEmpty() ? QStringLiteral("user") : part;
}

SpellPlaces SystemSpellPlaces(const QString &programFolder)
{
    SpellPlaces places;
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        // Only the user's writable data folder is left out. The rest keep the order the system
        // lists them in, ahead of the program folder and the fixed hunspell folder.
        if (folder != own)
            places.dictionaryFolders << QDir(folder).filePath(SpellSubfolder);
    }
    places.dictionaryFolders << QDir(programFolder).filePath(QStringLiteral("spell")) << DebianHunspellFolder;
    places.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    places.loginName = GetWindowsUserName();
    return places;
}

SpellFiles SetupSpellFiles(const QStringList &dictionaryNames, const SpellPlaces &places)
{
    SpellFiles files;
    for (const QString &name : dictionaryNames) {
        const QString hunspellName = hunspellNameOf(name);
        if (hunspellName.isEmpty())
            continue;
        auto found = findDictionary(hunspellName, places.dictionaryFolders);
        if (!found.first.isEmpty())
            files.dictionaries.push_back(found);
    }
    // With no documents folder, the dictionaries found are still returned, and both user paths
    // stay empty.
    if (places.documentsFolder.isEmpty())
        return files;
    const QString folder = places.documentsFolder + UserSubfolder;
    // The result is not checked, so a missing folder only shows when the files are later used.
    QDir().mkpath(folder);
    // Both user files share this base. A login of "ann" gives "ann.adu" and "ann_sp.adl" in the
    // user folder.
    const QString P = folder + QLatin1Char('/') + SafeFileNamePart(places.loginName);
    files.customDictionary = P + QStringLiteral(".adu");
    files.learningFile = P + QStringLiteral("_sp.adl");
    return files;
}
