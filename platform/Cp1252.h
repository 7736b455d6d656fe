#pragma once
// Texts in the project files are 8-bit Windows-1252. The conversion uses our
// own table so that it does not depend on which codecs Qt was built with.
#include <QByteArray>
#include <QString>

QChar Cp1252ToChar(unsigned char byte);
QString Cp1252ToUnicode(const QByteArray &bytes);
// Characters outside the code page become '?'.
QByteArray UnicodeToCp1252(const QString &text);
// A page or text file of either kind: UTF-8, or Windows-1252 when the bytes
// are not valid UTF-8.
QString Utf8OrCp1252ToUnicode(const QByteArray &bytes);
