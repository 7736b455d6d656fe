// Reads any bytes as stored notes and lays them into a QTextDocument the way
// the notes editor and the printouts do, then writes them back. Any input must
// end in a document: never a crash, a throw, a huge allocation or deep
// recursion.
#include "platform/RtfReader.h"
#include "platform/RtfTextDocument.h"
#include "platform/RtfWriter.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>

namespace {

// Fonts need a QGuiApplication; the first input makes it, and it lives as
// long as the process.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_rtf_read";
    static char *argv[] = {name, nullptr};
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication *application = new QGuiApplication(argc, argv);
    (void)application;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureApplication();
    const RtfDocument notes = RtfReader::read(
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    QTextDocument document;
    RtfTextDocument::fill(document, notes);
    RtfWriter::write(RtfTextDocument::extract(document));
    return 0;
}
