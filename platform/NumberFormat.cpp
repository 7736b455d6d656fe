/*
 * Formats and parses numbers through QLocale with group separators switched off in both
 * directions; the printf-style format strings map to a count of decimals by exact comparison, and
 * "%d" goes through the integer formatter.
 */
#include "platform/NumberFormat.h"

#include <cstring>
#include <stdexcept>

namespace {

QLocale withoutGroupSeparator(QLocale locale)
{
    // OmitGroupSeparator governs output and RejectGroupSeparator input, so in an English locale
    // "1,234" fails to parse.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

int decimalsOf(const char *format)
{
    // Only these exact strings are known, "%f" and "%2.2f" both meaning two decimals; any other
    // string throws std::invalid_argument.
    if (std::strcmp(format, "%f") == 0 || std::strcmp(format, "%2.2f") == 0)
        return 2;
    if (std::strcmp(format, "%1.1f") == 0)
        return 1;
    if (std::strcmp(format, "%3.3f") == 0)
        return 3;
    if (std::strcmp(format, "%4.4f") == 0)
        return 4;
    if (std::strcmp(format, "%d") == 0)
        return 0;
    throw std::invalid_argument(std::string("unknown number format ") + format);
}

} // namespace

QString FormatFixed(double value, int decimals, const QLocale &locale)
{
    return withoutGroupSeparator(locale).toString(value, 'f', decimals);
}

QString FormatInt(qint64 value, const QLocale &locale)
{
    return withoutGroupSeparator(locale).toString(value);
}

QString FormatNumber(const char *format, double value, const QLocale &locale)
{
    // The decimals are looked up first so that an unknown format throws even on the "%d" path.
    const int decimals = decimalsOf(format);
    // The cast truncates toward zero: 2.7 prints as "2" and -2.7 as "-2".
    if (std::strcmp(format, "%d") == 0)
        return FormatInt(static_cast<qint64>(value), locale);
    return FormatFixed(value, decimals, locale);
}

bool ParseNumber(const QString &text, double &value, const QLocale &locale)
{
    bool ok = false;
    const double parsed = withoutGroupSeparator(locale).toDouble(text.trimmed(), &ok);
    // On failure value keeps whatever it held before.
    if (ok)
        value = parsed;
    return ok;
}

bool ParseInt(const QString &text, int &value, const QLocale &locale)
{
    bool ok = false;
    const int parsed = withoutGroupSeparator(locale).toInt(text.trimmed(), &ok);
    if (ok)
        value = parsed;
    return ok;
}
