/*
 * Chooses the folders the dialogs start in; a candidate counts only when it is non-empty and names
 * an existing directory.
 */
#include "common/frame/DialogFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool isFolder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString UsersDocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location can be empty or missing, and the home folder is then used instead.
    return isFolder(documents) ? documents : QDir::homePath();
}

QString DialogStartFolder(const QString &iniFolder, const QString &lastUsed)
{
    if (isFolder(iniFolder))
        return iniFolder;
    if (isFolder(lastUsed))
        return lastUsed;
    return UsersDocumentsFolder();
}
