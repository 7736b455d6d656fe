/*
 * Maps each hex byte argument through the CP1252 table and prints the byte with its Unicode code
 * point, both as upper-case hex.
 */
#include "platform/Cp1252.h"
#include "tools/inspect/Inspect.h"

namespace {

void printCp1252(const QStringList &args)
{
    if (args.isEmpty())
        throw UsageError();
    PrintRow({"byte", "codepoint"});
    for (const QString &arg : args) {
        bool ok = false;
        const uint byte = arg.toUInt(&ok, 16);
        // Values above 0xFF are refused, so the narrowing cast below loses nothing.
        if (!ok || byte > 0xFF)
            throw UsageError();
        const QChar c = Cp1252ToChar(static_cast<unsigned char>(byte));
        PrintRow({QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper(),
                  QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper()});
    }
}

const InspectRegistration registration("cp1252", "cp1252 HEX...", printCp1252);

} // namespace
