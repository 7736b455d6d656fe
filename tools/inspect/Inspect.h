#pragma once
// Subcommands of tidemark-inspect. Each prints tab-separated text: one header
// line, then rows; numbers always use '.' as the decimal point.
#include <QString>
#include <QStringList>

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
QString Real(double value, int digits = 9);   // "%.<digits>g", '.' as the point

class QGuiApplication;
// Fonts and painting need a GUI application; the tool draws off screen. Gives
// nothing when one is running already.
std::unique_ptr<QGuiApplication> OffscreenGuiApplication();
