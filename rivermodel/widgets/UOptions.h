#pragma once
// "Set the program options": how the flow programs compute cross-section area
// and wetted perimeter, and in Eddyworks which fields of a new site are filled
// in and how many equally spaced verticals a new profile gets. The dialog edits
// a working copy; the caller takes it (and the number of intervals) only after
// "Apply".
#include "rivermodel/CalcOptions.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class WinCanvas;

class TOptionFrm : public QDialog {
    Q_OBJECT
public:
    TOptionFrm(const TCalcOptions &options, int32_t intervals, QWidget *owner = nullptr);
    static std::unique_ptr<TOptionFrm> Create(const TCalcOptions &options, int32_t intervals, QWidget *owner = nullptr);

    // The working copy that "Apply" hands back.
    const TCalcOptions &Options() const { return options_; }
    // The number of intervals chosen (the spin edit holds whole numbers).
    int32_t UpDownValue() const;
    // Gaugeline keeps no new-site settings: the first tab is hidden and the
    // dialog opens on "Cross-section area".
    void UseGaugelineMode();

    // The verticals illustration, drawn onto any canvas of 150 x 50 pixels.
    void PaintVerticals(WinCanvas &canvas) const;

    QTabWidget *Tabs;
    QCheckBox *IntervalChk;
    QSpinBox *UpDown;
    QWidget *pic;
    QCheckBox *AFWidthChk;
    QCheckBox *AFDistanceChk;
    QButtonGroup *XSectionAreaRG;
    QRadioButton *AreaSimpleBtn;
    QRadioButton *AreaDrawnBtn;
    QLabel *Image1;
    QButtonGroup *WetPRG;
    QRadioButton *PerimeterSimpleBtn;
    QRadioButton *PerimeterDrawnBtn;
    QLabel *Image2;
    QToolButton *ApplyBtn;
    QToolButton *CancelBtn;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *BuildDistanceTab();
    QWidget *BuildChoiceTab(QButtonGroup *&group, QRadioButton *&first, QRadioButton *&second, QLabel *&image,
                            const QString &firstText, const QString &secondText);
    QWidget *BuildToolbar();
    void LoadControls(int32_t intervals);
    void FitToClientSize();

    void XSectionAreaRGClick(QButtonGroup *clicked);
    void InterValChkClick();
    void CancelBtnClick(bool apply);
    void LoadAreaPicture();
    void LoadPerimeterPicture();

    TCalcOptions options_;
};
