#pragma once
// "Graph options" of the flow programs: which quantities the graph plots on its
// two axes, how its points look and how many terms its best-fit curve has. The
// dialog edits a working copy; the caller fills and reads TitleEdit and takes
// the copy only after "Apply".
#include "rivermodel/GraphOptions.h"

#include <QDialog>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TColorPalette;

// The bedload programs have a dialog of the same class name; the namespace
// keeps the two apart.
namespace rivermodel {

class TGPropFrm : public QDialog {
    Q_OBJECT
public:
    explicit TGPropFrm(const TGraphOptions &options, QWidget *owner = nullptr);
    static std::unique_ptr<TGPropFrm> Create(const TGraphOptions &options, QWidget *owner = nullptr);

    // The working copy that "Apply" hands back.
    const TGraphOptions &Options() const { return options_; }

    QTabWidget *Tabs;
    QLabel *SillyLabel;
    QGroupBox *XRG;
    QGroupBox *YRG;
    QButtonGroup *XButtons; // the quantity numbers of XRG's radio buttons
    QButtonGroup *YButtons;
    QLineEdit *TitleEdit;
    QComboBox *StyleCombo;
    QFrame *Shape1;
    TColorPalette *ColorPal;
    QSpinBox *PtSizeUpDn;
    QWidget *PtPic;
    QSpinBox *PolyUpDn;
    QCheckBox *LineChk;
    QToolButton *OKBtn;
    QToolButton *CancelBtn;

private:
    QWidget *BuildVariablesTab();
    QGroupBox *BuildAxisGroup(const QString &title, QButtonGroup *&buttons);
    QWidget *BuildFormatTab();
    QGroupBox *BuildPointsGroup();
    QGroupBox *BuildBestFitGroup();
    QWidget *BuildToolbar();
    void LoadControls();
    void ShowSwatch(const QColor &color);

    void XRGClick();
    void StyleComboClick(int index);
    void PtSizeUpDnValueChanged(int value);
    void ColorPalChange(const QColor &color);
    void OkBtnClick();

    TGraphOptions options_;
};

} // namespace rivermodel
