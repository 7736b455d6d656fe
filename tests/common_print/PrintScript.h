#pragma once
// What print tests answer the print dialog with, which pages went on paper
// in what order, and the previews a print command opens.
#include "common/print/DataPreviewFrame.h"
#include "platform/widgets/PrinterService.h"
#include "tests/common_print/PdfProbe.h"

#include <QAction>
#include <QPrinter>

#include <functional>

inline PrintChoice Pages(int first, int last, int copies = 1, bool collate = true,
                         PrintChoice::Range range = PrintChoice::Range::Pages)
{
    PrintChoice choice;
    choice.range = range;
    choice.first = first;
    choice.last = last;
    choice.copies = copies;
    choice.collate = collate;
    return choice;
}

// Per sheet of the PDF, the character after the first marker on it (the
// page's number when every page writes "Sheet n"), or "" without a marker.
inline QStringList SheetsIn(const QString &pdf, const QString &marker)
{
    QStringList sheets;
    for (int page = 1; page <= PdfProbe::pageCount(pdf); ++page) {
        const QString text = PdfProbe::text(pdf, page);
        const int at = text.indexOf(marker);
        sheets << (at < 0 ? QString() : text.mid(at + marker.size(), 1));
    }
    return sheets;
}

// Runs a print command and hands the preview it opens to look in place of
// showing it; answers whether a preview opened.
template <class Preview> bool OpensPreview(QAction *command, const std::function<void(Preview &)> &look)
{
    bool opened = false;
    PreviewShow<Preview>::install([&](Preview &preview) {
        opened = true;
        look(preview);
    });
    command->trigger();
    PreviewShow<Preview>::install({});
    return opened;
}

// Prints what the preview shows to an A4 PDF file, the printer in portrait,
// answering the print dialog with choice; answers what the dialog was asked.
inline PrintRequest PrintToPdf(DataPreviewFrame &preview, const QString &pdf, const PrintChoice &choice)
{
    PrinterService &service = PrinterService::instance();
    service.usePdfFile(pdf);
    service.printer().setPageSize(QPageSize(QPageSize::A4));
    service.printer().setPageOrientation(QPageLayout::Portrait);
    ScriptedPrintDialog dialog;
    // The file typed into the dialog: the printer names it after the printout.
    dialog.onPrinter = [pdf](QPrinter &printer) { printer.setOutputFileName(pdf); };
    dialog.push(choice);
    preview.PrintBtn->trigger();
    return dialog.requests().empty() ? PrintRequest() : dialog.requests().front();
}
