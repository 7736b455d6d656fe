#pragma once
// The name a printout goes out under: the study's name and the printout's
// kind ("River Wey - Data for sites"). It names the print job, and a printout
// to a PDF file gets that file name in the folder of the last one, so that
// consecutive printouts do not overwrite one another unasked (the print
// dialog asks before it replaces an existing file).
#include <QString>

class QPrinter;

// The study now open: its file name, or "untitled"; the main window reports
// it whenever its caption changes.
void SetPrintoutStudy(const QString &fileName);
// "<study> - <kind>", with characters a file name cannot hold replaced.
QString PrintoutName(const QString &kind);
// Names the printer's next job after the printout.
void NamePrintout(QPrinter &printer, const QString &kind);
