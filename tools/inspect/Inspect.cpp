/*
 * Runs tidemark-inspect. Subcommands register by name into a table built on first use. main looks
 * the first argument up there, hands the rest to that command, and turns what it throws into exit
 * codes: 2 for usage errors and 1 for any other exception. The helpers parse numeric arguments and
 * x/y text, read files, format numbers, print tab-separated rows and start an off-screen GUI
 * application.
 */
#include "tools/inspect/Inspect.h"

#include <QFile>
#include <QGuiApplication>

#include <charconv>
#include <cstdio>
#include <map>

namespace {

struct Entry {
    const char *usage;
    InspectCommand command;
};

std::map<QString, Entry> &commands()
{
    // A function-local static is built on its first call, so registrations made by static objects
    // in other files find it ready whatever their initialisation order.
    static std::map<QString, Entry> table;
    return table;
}

void printUsage()
{
    std::fprintf(stderr, "usage: tidemark-inspect COMMAND ARGS...\n");
    // std::map keeps the names sorted, so the usage lines print in name order.
    for (const auto &[name, entry] : commands())
        std::fprintf(stderr, "  tidemark-inspect %s\n", entry.usage);
}

} // namespace

InspectRegistration::InspectRegistration(const char *name, const char *usage, InspectCommand command)
{
    // A second registration under the same name replaces the first.
    commands()[QString::fromLatin1(name)] = {usage, std::move(command)};
}

int ArgInt(const QStringList &args, int index)
{
    if (index >= args.size())
        throw UsageError();
    bool ok = false;
    // Any text that toInt rejects, including an empty argument, becomes a usage error rather than
    // a zero.
    const int value = args[index].toInt(&ok);
    if (!ok)
        throw UsageError();
    return value;
}

double ArgReal(const QStringList &args, int index)
{
    if (index >= args.size())
        throw UsageError();
    bool ok = false;
    const double value = args[index].toDouble(&ok);
    if (!ok)
        throw UsageError();
    return value;
}

QByteArray ReadInputFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InputError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()).toStdString());
    return file.readAll();
}

void PrintRow(const QStringList &cells)
{
    std::printf("%s\n", cells.join(QLatin1Char('\t')).toUtf8().constData());
}

QString Real(double value, int digits)
{
    // The 'g' format drops trailing zeros and switches to exponent form for very large or small
    // values. QString::number ignores the locale, so 0.5 prints as "0.5".
    return QString::number(value, 'g', digits);
}

QString Hex32(uint32_t value)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // An empty call or an unknown command prints every usage line and exits 2.
    if (args.isEmpty() || !commands().count(args.first())) {
        printUsage();
        return 2;
    }
    // takeFirst removes the command name, so the command sees only its own arguments.
    const Entry &entry = commands().at(args.takeFirst());
    try {
        // UsageError derives from std::exception, so it must be caught first; otherwise it would
        // print "usage" and exit 1.
        entry.command(args);
    } catch (const UsageError &) {
        std::fprintf(stderr, "usage: tidemark-inspect %s\n", entry.usage);
        return 2;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "tidemark-inspect: %s\n", e.what());
        return 1;
    }
    return 0;
}

namespace {

float ParseSingle(const QByteArray &field, int lineNumber)
{
    // from_chars ignores the locale and does not skip spaces, hence the trim. Trailing text such
    // as "1.5x" leaves end short of the text's end and is refused.
    const QByteArray text = field.trimmed();
    float value = 0;
    const auto [end, error] = std::from_chars(text.constData(), text.constData() + text.size(), value);
    if (text.isEmpty() || error != std::errc() || end != text.constData() + text.size())
        throw InputError(
            QStringLiteral("line %1: not a number: %2").arg(lineNumber).arg(QString::fromLatin1(field)).toStdString());
    return value;
}

} // namespace

void ReadXYLines(const QByteArray &data, std::vector<float> &x, std::vector<float> &y)
{
    int lineNumber = 0;
    // Every line is counted, blanks and comments too, so error numbers match the file. A trailing
    // newline gives a final empty piece, which is skipped.
    for (QByteArray line : data.split('\n')) {
        ++lineNumber;
        // Text from '#' on is dropped before the blank test, so a line holding only a comment is
        // skipped.
        const qsizetype hash = line.indexOf('#');
        if (hash >= 0)
            line.truncate(hash);
        if (line.trimmed().isEmpty())
            continue;
        const QList<QByteArray> fields = line.split('\t');
        // A line needs exactly one tab: "1\t2\t3" and space-separated pairs are both refused.
        if (fields.size() != 2)
            throw InputError(QStringLiteral("line %1: expected x<TAB>y").arg(lineNumber).toStdString());
        x.push_back(ParseSingle(fields[0], lineNumber));
        y.push_back(ParseSingle(fields[1], lineNumber));
    }
}

std::unique_ptr<QGuiApplication> OffscreenGuiApplication()
{
    // When an application already exists, nothing is created and null is returned.
    if (QCoreApplication::instance())
        return nullptr;
    // A platform the caller set is kept; only an unset or empty one becomes offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc and argv are static because QGuiApplication requires them to stay valid for its whole
    // lifetime.
    static int argc = 1;
    static char name[] = "tidemark-inspect";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}
