#include "common/frame/RunMarker.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Whether some process holds the program's marker: a lock the test can take
// only when nobody does.
bool markedAsRunning(const QString &name)
{
    const int fd = ::open(QFile::encodeName(RunMarker::lockPath(name)).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

class RunMarkerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime_.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    }
    void TearDown() override { qunsetenv("XDG_RUNTIME_DIR"); }

    QTemporaryDir runtime_;
};

TEST_F(RunMarkerTest, MarksTheProgramWhileItLivesAndNoLonger)
{
    {
        const RunMarker marker(QStringLiteral("Gravelon"));
        EXPECT_TRUE(markedAsRunning(QStringLiteral("Gravelon")));
        EXPECT_FALSE(markedAsRunning(QStringLiteral("Siftwell")));
        // A second copy of the program starts all the same.
        const RunMarker second(QStringLiteral("Gravelon"));
        EXPECT_TRUE(markedAsRunning(QStringLiteral("Gravelon")));
    }
    EXPECT_FALSE(markedAsRunning(QStringLiteral("Gravelon")));
}

TEST_F(RunMarkerTest, AMarkerLeftByAnEndedProcessIsNoHindrance)
{
    // A file from a copy that was killed: no lock stays with it.
    QFile left(RunMarker::lockPath(QStringLiteral("Eddyworks")));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("12345\neddyworks\n");
    left.close();
    const RunMarker marker(QStringLiteral("Eddyworks"));
    EXPECT_TRUE(markedAsRunning(QStringLiteral("Eddyworks")));
}

TEST_F(RunMarkerTest, AFolderThatCannotBeWrittenChangesNothing)
{
    qputenv("XDG_RUNTIME_DIR", QByteArrayLiteral("/proc/no-such-folder"));
    const RunMarker marker(QStringLiteral("Gaugeline"));
    SUCCEED();
}

} // namespace
