#include "platform/ContentPaths.h"

#include "platform/BinStream.h"
#include "platform/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

namespace {

QString &programFolderOverride()
{
    static QString folder;
    return folder;
}

bool isInside(const QString &path, const QString &base)
{
    const QString root = QFileInfo(base).canonicalFilePath();
    const QString target = QFileInfo(path).canonicalFilePath();
    return !root.isEmpty() && (target == root || target.startsWith(root + QLatin1Char('/')));
}

QString childNamed(const QDir &dir, const QString &name)
{
    if (dir.exists(name))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

// The name's parts below its folder; empty when the name is absolute, names
// a drive, or holds "." or ".." parts.
QStringList partsInside(const QString &name)
{
    QString normalised = name;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normalised.startsWith(QLatin1Char('/')) || normalised.contains(QLatin1Char(':')))
        return {};
    const QStringList parts = normalised.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts)
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return {};
    return parts;
}

// What a refused name is called in its message: the path it would have.
QString shownPath(const QString &base, const QString &name)
{
    QString normalised = name;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::isAbsolutePath(normalised) ? QDir::cleanPath(normalised)
                                            : QDir::cleanPath(base + QLatin1Char('/') + normalised);
}

[[noreturn]] void refuse(const QString &path, const QString &reason)
{
    throw EFileFormat(path + QLatin1Char('\r') + reason);
}

} // namespace

QString OutsideFolderLine()
{
    return QStringLiteral("lies outside the program's content folder");
}

QString ContentPaths::programFolder()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    return QCoreApplication::applicationDirPath();
}

void ContentPaths::setProgramFolder(const QString &folder)
{
    programFolderOverride() = folder;
}

QString ContentPaths::find(const QString &base, const QString &name)
{
    if (base.isEmpty())
        return {};
    const QStringList parts = partsInside(name);
    if (parts.isEmpty())
        return {};
    QString current = base;
    for (const QString &part : parts) {
        current = childNamed(QDir(current), part);
        if (current.isEmpty())
            return {};
    }
    // A link inside the folder must not lead out of it either.
    return isInside(current, base) ? current : QString();
}

QString ContentPaths::locate(const QString &base, const QString &name)
{
    const QString found = find(base, name);
    if (!found.isEmpty())
        return found;
    const QStringList parts = partsInside(name);
    if (base.isEmpty() || parts.isEmpty())
        return {};
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + parts.join(QLatin1Char('/')));
    // Something that find refused, a dangling link included, stays refused,
    // and so does a missing name below a folder that leads out.
    const QFileInfo standing(path);
    if (standing.exists() || standing.isSymLink())
        return {};
    // In a folder that is not there, every name is missing.
    const QFileInfo root(base);
    if (!root.exists())
        return root.isSymLink() ? QString() : path;
    QString folder = standing.absolutePath();
    while (!QFileInfo::exists(folder))
        folder = QFileInfo(folder).absolutePath();
    return isInside(folder, base) ? path : QString();
}

QString ContentPaths::findInProgram(const QString &name)
{
    return find(programFolder(), name);
}

QString ContentPaths::openable(const QString &base, const QString &name, int64_t limit)
{
    // A path the caller has already found is taken relative to base, so that
    // it passes the same test as a name.
    const QString relative = QDir::isAbsolutePath(name) ? QDir(base).relativeFilePath(name) : name;
    const QString path = base.isEmpty() ? QString() : locate(base, relative);
    if (path.isEmpty())
        refuse(shownPath(base, name), OutsideFolderLine());
    const QFileInfo file(path);
    if (!file.exists())
        refuse(path, qt_error_string(ENOENT));
    if (!IsRegularFile(path))
        refuse(path, NotRegularFileLine());
    if (file.size() > limit)
        refuse(path, FileTooLargeLine());
    return path;
}

QByteArray ContentPaths::read(const QString &base, const QString &name, int64_t limit)
{
    return ReadWholeFile(openable(base, name, limit), limit);
}
