#pragma once
// Moves the notes between their stored form and the QTextDocument that the
// notes editor edits and the printouts lay out: character formats, block
// formats (alignment, first-line and left indent) and one-level disc lists.
#include "platform/RtfDocument.h"

class QTextDocument;

namespace RtfTextDocument {

// Replaces the document's contents without an undo step. Text whose family
// the notes do not name takes the document's default font.
void fill(QTextDocument &document, const RtfDocument &notes);
// Family names are taken as the formats hold them, never as the face that
// stood in for them, so the notes read the same on other machines.
RtfDocument extract(const QTextDocument &document);

} // namespace RtfTextDocument
