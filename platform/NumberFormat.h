#pragma once
// The one number formatter and parser of the programs. The formats are the
// system's own: "%f" (two decimals), "%1.1f", "%2.2f", "%3.3f", "%4.4f" and
// "%d". The decimal separator follows the locale; there is never a group
// separator, neither written nor accepted.
#include <QLocale>
#include <QString>

QString FormatNumber(const char *format, double value, const QLocale &locale = QLocale());
QString FormatFixed(double value, int decimals, const QLocale &locale = QLocale());
QString FormatInt(qint64 value, const QLocale &locale = QLocale());

// Parses a typed number; surrounding blanks are allowed. Returns false for
// anything that is not a whole number in the locale's notation.
bool ParseNumber(const QString &text, double &value, const QLocale &locale = QLocale());
bool ParseInt(const QString &text, int &value, const QLocale &locale = QLocale());
