// Runs a fuzz target over its seed corpus without libFuzzer, so every build
// (and the sanitizer build) replays the inputs that once mattered.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

// Entry point of the fuzz target linked into this program; its return value is ignored, so a bad
// input shows up only as a crash or a sanitizer report inside the call.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

// Reads the whole file and passes it to the target in one call; an empty file is passed with size
// 0. Returns false only when the file cannot be opened.
bool Replay(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), static_cast<size_t>(bytes.size()));
    std::printf("replayed %s (%lld bytes)\n", qPrintable(path), static_cast<long long>(bytes.size()));
    return true;
}

} // namespace

// Each argument is a file or a directory. The first unreadable file stops the run with exit code
// 1, and so does a run that replayed nothing, such as no arguments or only empty directories.
int main(int argc, char *argv[])
{
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo info(QString::fromLocal8Bit(argv[i]));
        QStringList paths;
        if (info.isDir()) {
            // Lists only regular files, non-recursively and without hidden files, sorted by name
            // so every run replays in the same order.
            for (const QFileInfo &entry : QDir(info.filePath()).entryInfoList(QDir::Files, QDir::Name))
                paths << entry.filePath();
        } else {
            paths << info.filePath();
        }
        for (const QString &path : paths) {
            if (!Replay(path))
                return 1;
            ++replayed;
        }
    }
    if (replayed == 0) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 1;
    }
    return 0;
}
