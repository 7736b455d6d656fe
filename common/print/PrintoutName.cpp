/*
 * Keeps the open study's name and printout folder in one static record that SetPrintoutStudy fills
 * and PrintoutName and NamePrintout read, so until a study is reported printouts are named
 * "untitled" and go to the home folder.
 */
#include "common/print/PrintoutName.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>

namespace {

struct PrintoutStudy {
    QString name = QStringLiteral("untitled");
    QString folder = QDir::homePath();
};

PrintoutStudy &study()
{
    static PrintoutStudy study;
    return study;
}

} // namespace

void SetPrintoutStudy(const QString &fileName, const QString &dialogFolder)
{
    // An empty name or the literal "untitled" counts as untitled. Otherwise "/data/River.v2.gst"
    // gives the name "River.v2" and the folder "/data".
    const bool untitled = fileName.isEmpty() || fileName == QLatin1String("untitled");
    const QFileInfo file(fileName);
    const QString base = untitled ? QString() : file.completeBaseName();
    study().name = base.isEmpty() ? QStringLiteral("untitled") : base;
    const QString folder = untitled ? dialogFolder : file.absolutePath();
    study().folder = folder.isEmpty() ? QDir::homePath() : folder;
}

QString PrintoutName(const QString &kind)
{
    QString name = study().name + QStringLiteral(" - ") + kind;
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|]"));
    return name.replace(unsafe, QStringLiteral("_"));
}

void NamePrintout(QPrinter &printer, const QString &kind)
{
    const QString name = PrintoutName(kind);
    printer.setDocName(name);
    // Only PDF output gets a file name; other output keeps what the printer has.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(QDir(study().folder).filePath(name + QStringLiteral(".pdf")));
}
