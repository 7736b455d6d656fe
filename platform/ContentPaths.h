#pragma once
// Content files are named the way the pages and settings write them: with
// backslashes and in any letter case ("HTML\Images\Map520.png"). They are found
// case-insensitively under their content folder, and a name that would lead
// outside that folder is refused.
#include <QByteArray>
#include <QString>

#include <cstdint>

// The second line of the message for a name that leads out of its folder.
QString OutsideFolderLine();

class ContentPaths {
public:
    // The folder that holds the program file and its content folders.
    static QString programFolder();
    static void setProgramFolder(const QString &folder); // tests

    // The existing file or folder that name denotes under base, or an empty
    // string when there is none or the name leaves base.
    static QString find(const QString &base, const QString &name);
    // Where to read a content file from, or what to call it when it is
    // missing: the file find gives; when nothing at all stands at the name,
    // the path it would have, so that reading it reports the file missing.
    // Empty when the name is refused: it leaves base, or what stands there
    // leads out of it.
    static QString locate(const QString &base, const QString &name);
    // The same as find, under the program folder.
    static QString findInProgram(const QString &name);

    // The one check before any content file is opened: the file that name
    // denotes under base (a name as find takes it, or a path already under
    // base) must lie inside base after following links, be a regular file
    // and hold at most limit bytes. Gives its path; otherwise raises
    // EFileFormat with the path and the reason. It only looks at the file,
    // so a pipe is refused without being opened.
    static QString openable(const QString &base, const QString &name, int64_t limit);
    // The bytes of that file, read whole (the read checks the opened file
    // again, so a file swapped in between is refused all the same).
    static QByteArray read(const QString &base, const QString &name, int64_t limit);
};
