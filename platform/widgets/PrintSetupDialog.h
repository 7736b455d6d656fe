#pragma once
// The File menu's Print Setup: the printer (each system queue, and the PDF
// file, always there), the paper, the orientation and the page margins. What
// it chooses is applied to the shared printer by PrinterService. Margins
// run from 0 to LargestMarginMm each.
#include <QDialog>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QPrinter;

class PrintSetupDialog : public QDialog {
    Q_OBJECT

public:
    // margins in millimetres.
    PrintSetupDialog(const QPrinter &printer, const QMarginsF &margins, QWidget *parent = nullptr);

    // The PDF file's entry in PrinterBox.
    static QString pdfEntry();

    QComboBox *PrinterBox = nullptr; // item data: the queue's name, empty for the PDF file
    QComboBox *PaperBox = nullptr;   // item data: QPageSize::PageSizeId
    QComboBox *OrientationBox = nullptr;
    QDoubleSpinBox *LeftMargin = nullptr;
    QDoubleSpinBox *TopMargin = nullptr;
    QDoubleSpinBox *RightMargin = nullptr;
    QDoubleSpinBox *BottomMargin = nullptr;
    QDialogButtonBox *Buttons = nullptr;

    // What was chosen: the queue's name, empty for the PDF file; the paper;
    // the orientation; the margins in millimetres.
    QString queue() const;
    QPageSize paper() const;
    QPageLayout::Orientation orientation() const;
    QMarginsF margins() const;

    // Closes only with margins that leave a usable page; else says what is
    // accepted and goes to the first refused margin.
    void accept() override;

private:
    QDoubleSpinBox *marginBox(double value);
};
