/*
 * Takes a non-blocking exclusive flock on a lock file in the runtime folder when the object is
 * built. Closing the descriptor in the destructor releases it.
 */
#include "common/frame/RunMarker.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

QString RunMarker::lockPath(const QString &name)
{
    // Falls back to the temp folder when the system names no runtime folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(name + QStringLiteral(".lock"));
}

RunMarker::RunMarker(const QString &name)
    : fd_(::open(QFile::encodeName(lockPath(name)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
{
    // Held by another copy, or no file: this copy runs all the same.
    if (fd_ >= 0)
        ::flock(fd_, LOCK_EX | LOCK_NB);
}

RunMarker::~RunMarker()
{
    if (fd_ >= 0)
        ::close(fd_);
}
