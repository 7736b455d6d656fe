#include "platform/WholeFile.h"

#include "platform/BinStream.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const QString &fileName, const QString &reason)
{
    throw EFileFormat(fileName + QLatin1Char('\r') + reason);
}

[[noreturn]] void failWithErrno(const QString &fileName, int error)
{
    fail(fileName, qt_error_string(error));
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool StatFollowingLinks(const QString &fileName, struct stat &info)
{
    return ::stat(QFile::encodeName(fileName).constData(), &info) == 0;
}

// The file a save replaces: through links, the file they name; a new name or
// a dangling link is replaced as it stands.
QString SaveTarget(const QString &fileName)
{
    const QFileInfo file(fileName);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

// Unbuffered, so that every failure is seen with its reason.
void WriteAll(int fd, const QByteArray &bytes, const QString &fileName)
{
    const char *next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            failWithErrno(fileName, written < 0 ? errno : EIO);
        next += written;
        left -= written;
    }
}

mode_t NewFileMode(const QString &target)
{
    struct stat info;
    if (StatFollowingLinks(target, info))
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

QString NotRegularFileLine()
{
    return QStringLiteral("is not a regular file");
}

QString FileTooLargeLine()
{
    return QStringLiteral("The file is too large to be opened");
}

bool IsRegularFile(const QString &fileName)
{
    struct stat info;
    return StatFollowingLinks(fileName, info) && S_ISREG(info.st_mode);
}

bool MayHoldRegularFile(const QString &fileName)
{
    // Any other failure to look is left to the write, which reports it.
    struct stat info;
    return !StatFollowingLinks(fileName, info) || S_ISREG(info.st_mode);
}

QByteArray ReadWholeFile(const QString &fileName, int64_t limit)
{
    // Opening without blocking lets a pipe be refused instead of waiting for a writer.
    const Descriptor fd(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        failWithErrno(fileName, errno);
    struct stat info;
    if (::fstat(fd.get(), &info) != 0)
        failWithErrno(fileName, errno);
    if (!S_ISREG(info.st_mode))
        fail(fileName, NotRegularFileLine());
    if (info.st_size > limit)
        fail(fileName, FileTooLargeLine());

    // The file may grow while it is read: never past the limit.
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(info.st_size));
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > limit)
                fail(fileName, FileTooLargeLine());
            bytes.resize(used + std::min<qsizetype>(65536, limit + 1 - used));
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + used, static_cast<size_t>(bytes.size() - used));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            failWithErrno(fileName, errno);
        if (got == 0)
            break;
        used += got;
    }
    bytes.truncate(used);
    return bytes;
}

void WriteWholeFile(const QString &fileName, const QByteArray &bytes)
{
    const QString target = SaveTarget(fileName);
    if (!MayHoldRegularFile(target))
        fail(fileName, NotRegularFileLine());
    // A short name of its own, so that any name the folder allows can be saved.
    QTemporaryFile temp(QFileInfo(target).absolutePath() + QStringLiteral("/.tidemark-XXXXXX"));
    if (!temp.open())
        fail(fileName, temp.errorString());
    WriteAll(temp.handle(), bytes, fileName);
    if (::fchmod(temp.handle(), NewFileMode(target)) != 0 || ::fdatasync(temp.handle()) != 0)
        failWithErrno(fileName, errno);
    temp.close();
    if (temp.error() != QFileDevice::NoError)
        fail(fileName, temp.errorString());
    if (::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        failWithErrno(fileName, errno);
    temp.setAutoRemove(false); // it has become the file
}
