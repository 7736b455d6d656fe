#pragma once
// Where the notes' spell checker finds its dictionaries and keeps the user's
// own words: the dictionary folders, and in the documents folder the custom
// dictionary ("<login>.adu") and the learned replacements ("<login>_sp.adl").
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

struct SpellPlaces {
    QStringList dictionaryFolders; // searched in order
    QString documentsFolder;
    QString loginName;
};

struct SpellFiles {
    // The .aff and .dic file of each dictionary found, in the order asked.
    std::vector<std::pair<QString, QString>> dictionaries;
    QString customDictionary; // empty when the documents folder is unknown
    QString learningFile;
};

// The system's data folders (the user's own excluded) + "Harwick/Tide mark/spell",
// the program folder + "spell", then Debian's hunspell folder; the documents
// folder and the login name from the password database.
SpellPlaces SystemSpellPlaces(const QString &programFolder);

// Makes the user's folder "<documents>/Harwick/Tide mark" (a failure stays
// silent) and finds each named dictionary ("british.adm", "American.adm");
// names it does not know and dictionaries not found are left out.
SpellFiles SetupSpellFiles(const QStringList &dictionaryNames, const SpellPlaces &places);

// A login name as one file-name part: no separators, no control characters,
// no leading dots (so never ".."), at most 64 characters; "user" when nothing
// is left.
QString SafeFileNamePart(const QString &name);
