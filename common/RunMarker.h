#pragma once
// Marks a program as running for as long as the marker lives, by a lock file
// named after the program. A second copy of a program starts and runs
// normally: whether the lock was had is never asked.
#include <QString>

#include <memory>

class QLockFile;

class RunMarker {
public:
    explicit RunMarker(const QString &name);
    ~RunMarker();

    static QString lockPath(const QString &name);

private:
    std::unique_ptr<QLockFile> lock_;
};
