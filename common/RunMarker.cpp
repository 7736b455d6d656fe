/*
 * Holds a lock file named after the program for as long as the marker exists. The file lies in the
 * runtime folder, or in the temporary folder where there is none.
 */
#include "RunMarker.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

QString RunMarker::lockPath(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(name + QStringLiteral(".lock"));
}

RunMarker::RunMarker(const QString &name) : lock_(std::make_unique<QLockFile>(lockPath(name)))
{
    // A zero timeout tries once without waiting; the QLockFile releases its lock when lock_ is
    // destroyed.
    lock_->tryLock(0);
}

RunMarker::~RunMarker() = default;
