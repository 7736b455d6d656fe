#pragma once
// Helpers shared by the RTF tests: fixtures, and a compact description of a
// document that tables of expected results can pin.
#include "platform/RtfDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

QByteArray RtfFixture(const char *name);
// One string per paragraph: its alignment letter (L, R, C, J), "*" for a
// bullet, indents when set, then each run as "[attributes]text" listing only
// what differs from RTF's defaults (b, i, u, family, half-points, colour).
// Tabs show as "\t" and line breaks as "\n".
QStringList Describe(const RtfDocument &document);
// The document's text, paragraphs joined by '\n'.
QString PlainText(const RtfDocument &document);

void PrintTo(const RtfDocument &document, std::ostream *os);
void PrintTo(const QString &text, std::ostream *os);
