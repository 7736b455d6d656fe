/*
 * Both directions pass through RtfDocument: read parses the bytes, then fills the document; write
 * extracts the document, then serialises it.
 */
#include "platform/RtfCodec.h"

#include "platform/RtfReader.h"
#include "platform/RtfTextDocument.h"
#include "platform/RtfWriter.h"

namespace RtfCodec {

void read(const QByteArray &bytes, QTextDocument &document)
{
    RtfTextDocument::fill(document, RtfReader::read(bytes));
}

QByteArray write(const QTextDocument &document)
{
    return RtfWriter::write(RtfTextDocument::extract(document));
}

} // namespace RtfCodec
