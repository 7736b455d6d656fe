#pragma once
// Writes the notes as plain RTF 1.x in 7-bit ASCII, in the form rich-edit
// controls write, so that any RTF reader shows the same formatting. Never
// writes pictures or objects. Always writes a whole document, even for no
// paragraphs.
#include "platform/RtfDocument.h"

#include <QByteArray>

namespace RtfWriter {

QByteArray write(const RtfDocument &document);

}
