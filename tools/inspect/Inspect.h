#pragma once
// Subcommands of tidemark-inspect. Each prints tab-separated text: one header
// line, then rows; numbers always use '.' as the decimal point.
#include "platform/BinStream.h"

#include <QString>
#include <QStringList>

#include <cstdint>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// A wrong call: the usage line is printed and the tool exits 2.
struct UsageError : std::runtime_error {
    UsageError() : std::runtime_error("usage") {}
};
// Input that cannot be read: the message is printed and the tool exits 1.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using InspectCommand = std::function<void(const QStringList &args)>;

struct InspectRegistration {
    InspectRegistration(const char *name, const char *usage, InspectCommand command);
};

// Helpers for the subcommands.
int ArgInt(const QStringList &args, int index);
double ArgReal(const QStringList &args, int index);
QByteArray ReadInputFile(const QString &path);
// "x<TAB>y" per line, in file order, as singles; '#' starts a comment.
void ReadXYLines(const QByteArray &data, std::vector<float> &x, std::vector<float> &y);
void PrintRow(const QStringList &cells);
QString Real(double value, int digits = 9); // "%.<digits>g", '.' as the point
QString Hex32(uint32_t value);              // "0x" and eight upper-case digits

// The project-file subcommands' form, "[--sites] FILE": the file read whole by
// read, then the header or the sites printed; a refused file is an input error.
template <typename Project>
void RunProjectFile(const QStringList &args, Project (*read)(const QByteArray &, const QString &),
                    void (*printHeader)(const Project &), void (*printSites)(const Project &))
{
    const bool sites = !args.isEmpty() && args[0] == QLatin1String("--sites");
    if (args.size() != (sites ? 2 : 1) || args.last().startsWith(QLatin1String("--")))
        throw UsageError();
    const QString file = args.last();
    Project project;
    try {
        project = read(ReadInputFile(file), file);
    } catch (const EFileFormat &e) {
        throw InputError(e.message().replace(QLatin1Char('\r'), QLatin1Char('\n')).toStdString());
    }
    (sites ? printSites : printHeader)(project);
}

class QGuiApplication;
// Fonts and painting need a GUI application; the tool draws off screen. Gives
// nothing when one is running already.
std::unique_ptr<QGuiApplication> OffscreenGuiApplication();
