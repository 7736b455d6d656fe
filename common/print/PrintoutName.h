#pragma once
// The name a printout goes out under: the study's name and the printout's
// kind ("River Wey - Data for sites"). It names the print job, and a printout
// to a PDF file is offered under that name beside the study, where the
// teacher looks for it (an untitled study's in the folder the file dialogs
// start in), so that consecutive printouts do not overwrite one another
// unasked (the print dialog asks before it replaces an existing file).
#include <QString>

class QPrinter;

// The study now open: its file name, or "untitled"; dialogFolder is where the
// file dialogs start, the folder of an untitled study's printouts. The main
// window reports them whenever its caption changes.
void SetPrintoutStudy(const QString &fileName, const QString &dialogFolder);
// "<study> - <kind>", with characters a file name cannot hold replaced.
QString PrintoutName(const QString &kind);
// Names the printer's next job after the printout, and a PDF file after it in
// the study's folder.
void NamePrintout(QPrinter &printer, const QString &kind);
