/*
 * Builds the Print Setup dialog from the shared printer's current state and the margins to show.
 * The caller reads the choices after exec, from item data and spin-box values. The printer list
 * holds queue names as data and ends with the PDF entry, whose data is empty; the paper list holds
 * page size ids. accept checks the margins with MarginProblem and keeps the dialog open when they
 * are refused.
 */
#include "platform/widgets/PrintSetupDialog.h"

#include "platform/PageGeometry.h"
#include "platform/Prompter.h"
#include "platform/widgets/DialogFlags.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

namespace {

// What the margin boxes let a user type; Print Setup accepts less
// (LargestMarginMm) and says so.
constexpr double TypableMargin = 999.9;

// The papers always offered; a current paper that is not among them is appended in the
// constructor.
const QPageSize::PageSizeId Papers[] = {QPageSize::A4, QPageSize::A5, QPageSize::A3, QPageSize::Letter,
                                        QPageSize::Legal};

} // namespace

QString PrintSetupDialog::pdfEntry()
{
    return QStringLiteral("Print to File (PDF)");
}

PrintSetupDialog::PrintSetupDialog(const QPrinter &printer, const QMarginsF &margins, QWidget *parent)
    : QDialog(parent, DialogWindowFlags())
{
    setWindowTitle(QStringLiteral("Print Setup"));

    PrinterBox = new QComboBox(this);
    for (const QString &name : QPrinterInfo::availablePrinterNames())
        PrinterBox->addItem(name, name);
    // Empty data marks the PDF entry, and queue() returns it as an empty name.
    PrinterBox->addItem(pdfEntry(), QString());
    const bool toPdf = printer.outputFormat() == QPrinter::PdfFormat;
    // findData gives -1 for a printer name that is no longer listed, and max then selects the
    // first item. With no queues at all, that item is the PDF entry.
    PrinterBox->setCurrentIndex(toPdf ? PrinterBox->count() - 1
                                      : std::max(0, PrinterBox->findData(printer.printerName())));

    PaperBox = new QComboBox(this);
    const QPageSize current = printer.pageLayout().pageSize();
    for (QPageSize::PageSizeId id : Papers)
        PaperBox->addItem(QPageSize::name(id), int(id));
    // A current paper outside Papers is added, so the selection below always finds it and pressing
    // OK unchanged keeps that paper.
    if (PaperBox->findData(int(current.id())) < 0)
        PaperBox->addItem(current.name(), int(current.id()));
    PaperBox->setCurrentIndex(PaperBox->findData(int(current.id())));

    OrientationBox = new QComboBox(this);
    OrientationBox->addItem(QStringLiteral("Portrait"), int(QPageLayout::Portrait));
    OrientationBox->addItem(QStringLiteral("Landscape"), int(QPageLayout::Landscape));
    // Index 1 is Landscape, as added above; any other orientation shows as Portrait.
    OrientationBox->setCurrentIndex(printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0);

    LeftMargin = marginBox(margins.left());
    TopMargin = marginBox(margins.top());
    RightMargin = marginBox(margins.right());
    BottomMargin = marginBox(margins.bottom());

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Printer:"), PrinterBox);
    form->addRow(QStringLiteral("Pa&per:"), PaperBox);
    form->addRow(QStringLiteral("&Orientation:"), OrientationBox);

    auto *marginGroup = new QGroupBox(QStringLiteral("Margins (millimetres, 0 to %1)").arg(LargestMarginMm), this);
    auto *grid = new QGridLayout(marginGroup);
    const std::pair<QString, QDoubleSpinBox *> boxes[] = {{QStringLiteral("&Left:"), LeftMargin},
                                                          {QStringLiteral("&Top:"), TopMargin},
                                                          {QStringLiteral("&Right:"), RightMargin},
                                                          {QStringLiteral("&Bottom:"), BottomMargin}};
    // Two boxes per row: i = 0..3 gives rows 0, 0, 1, 1 and label columns 0, 2, 0, 2, and each box
    // sits in the column after its label.
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(boxes[i].first, marginGroup);
        label->setBuddy(boxes[i].second);
        grid->addWidget(label, i / 2, (i % 2) * 2);
        grid->addWidget(boxes[i].second, i / 2, (i % 2) * 2 + 1);
    }

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &PrintSetupDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    // Nothing in it grows: a fixed size leaves the window manager no reason
    // to offer maximising.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(form);
    layout->addWidget(marginGroup);
    layout->addWidget(Buttons);
}

QDoubleSpinBox *PrintSetupDialog::marginBox(double value)
{
    auto *box = new QDoubleSpinBox(this);
    // Values above LargestMarginMm can be entered; accept then refuses them with a message, rather
    // than the box clamping them.
    box->setRange(0, TypableMargin);
    box->setDecimals(1);
    box->setValue(value);
    return box;
}

QString PrintSetupDialog::queue() const
{
    return PrinterBox->currentData().toString();
}

QPageSize PrintSetupDialog::paper() const
{
    // The item data holds the id as an int, as added in the constructor.
    return QPageSize(QPageSize::PageSizeId(PaperBox->currentData().toInt()));
}

QPageLayout::Orientation PrintSetupDialog::orientation() const
{
    return QPageLayout::Orientation(OrientationBox->currentData().toInt());
}

QMarginsF PrintSetupDialog::margins() const
{
    return QMarginsF(LeftMargin->value(), TopMargin->value(), RightMargin->value(), BottomMargin->value());
}

void PrintSetupDialog::accept()
{
    const QString problem = MarginProblem(margins());
    if (problem.isEmpty()) {
        QDialog::accept();
        return;
    }
    // The first refused box, the one the message names.
    for (QDoubleSpinBox *box : {LeftMargin, TopMargin, RightMargin, BottomMargin}) {
        if (box->value() > LargestMarginMm) {
            box->setFocus();
            box->selectAll();
            break;
        }
    }
    // The dialog stays open after the message, so the value can be corrected and OK pressed again.
    CurrentPrompter().error(problem);
}
