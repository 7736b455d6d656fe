#pragma once
// Reads the notes' RTF, and RTF that rich-edit controls and word processors
// write, into an RtfDocument: text, character formatting, alignment, indents
// and bullets. Everything else is skipped. The reader follows nothing that the
// RTF names (fields, linked pictures or objects), keeps no pictures, bounds
// every count by the bytes left and never recurses on the input's nesting, so
// notes passed from pupil to pupil cannot do more than show text. It never
// throws.
#include "platform/RtfDocument.h"

#include <QByteArray>

namespace RtfReader {

// Input that does not start with "{\rtf" reads as plain Windows-1252 text, one
// paragraph per line, as a rich-edit control loads a plain file.
RtfDocument read(const QByteArray &bytes);

} // namespace RtfReader
