#pragma once
// The notes' stored form: RTF bytes in and out of the QTextDocument that the
// notes editor edits and the printouts lay out.
#include <QByteArray>

class QTextDocument;

namespace RtfCodec {

// Replaces the document's contents with the notes; never throws.
void read(const QByteArray &bytes, QTextDocument &document);
QByteArray write(const QTextDocument &document);

} // namespace RtfCodec
