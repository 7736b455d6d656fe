#include "ContentPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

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

} // namespace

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
    if (base.isEmpty() || name.isEmpty())
        return {};
    QString normalised = name;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normalised.startsWith(QLatin1Char('/')) || normalised.contains(QLatin1Char(':')))
        return {};
    QString current = base;
    const QStringList parts = normalised.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return {};
        current = childNamed(QDir(current), part);
        if (current.isEmpty())
            return {};
    }
    // A link inside the folder must not lead out of it either.
    return isInside(current, base) ? current : QString();
}

QString ContentPaths::findInProgram(const QString &name)
{
    return find(programFolder(), name);
}
