#include "common/print/PrintoutName.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>

namespace {

QString &studyName()
{
    static QString name = QStringLiteral("untitled");
    return name;
}

} // namespace

void SetPrintoutStudy(const QString &fileName)
{
    const QString base = QFileInfo(fileName).completeBaseName();
    studyName() = base.isEmpty() ? QStringLiteral("untitled") : base;
}

QString PrintoutName(const QString &kind)
{
    QString name = studyName() + QStringLiteral(" - ") + kind;
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|]"));
    return name.replace(unsafe, QStringLiteral("_"));
}

void NamePrintout(QPrinter &printer, const QString &kind)
{
    const QString name = PrintoutName(kind);
    printer.setDocName(name);
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return;
    const QString last = printer.outputFileName();
    const QString folder = last.isEmpty() ? QDir::homePath() : QFileInfo(last).absolutePath();
    printer.setOutputFileName(QDir(folder).filePath(name + QStringLiteral(".pdf")));
}
