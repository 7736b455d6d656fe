#pragma once
// Marks a program as running for as long as the marker lives, by an exclusive
// lock on a file named after the program. The lock is the system's: it goes
// away with the process, however the process ends, and taking it writes
// nothing to disk. A second copy of a program starts and runs normally:
// whether the lock was had is never asked.
#include <QString>

class RunMarker {
public:
    explicit RunMarker(const QString &name);
    ~RunMarker();
    RunMarker(const RunMarker &) = delete;
    RunMarker &operator=(const RunMarker &) = delete;

    static QString lockPath(const QString &name);

private:
    int fd_ = -1;
};
