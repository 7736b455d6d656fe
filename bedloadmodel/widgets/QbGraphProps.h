#pragma once
// "Graph options" of the bedload programs: the style of one series, either a
// bar series (colour and bar width) or a point series (point shape, size and
// fill, and for a line its colour). The dialog edits its own copy of the
// record; the caller takes it only after "Apply".
#include "bedloadmodel/GraphStyles.h"

#include <QDialog>
#include <QImage>

#include <memory>

class QComboBox;
class QGroupBox;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class TColorPalette;
class WinCanvas;

// The flow programs have a dialog of the same class name; the namespace keeps
// the two apart.
namespace bedloadmodel {

constexpr int PointPreviewSize = 30;
constexpr int BarPreviewSize = 120;
constexpr int SwatchSize = 24;

// Four bars of the given colour whose width follows the slider position
// (0..100), in a grey frame, on a canvas of BarPreviewSize pixels.
void PaintBarPreview(WinCanvas &canvas, int position, uint32_t seriesColor);

// A colour button's picture: the colour inside a one-pixel black frame.
QImage ColourSwatch(const QColor &color);

class TGPropFrm : public QDialog {
    Q_OBJECT
public:
    explicit TGPropFrm(const TGraphStyleRec &rec, QWidget *owner = nullptr);
    static std::unique_ptr<TGPropFrm> Create(QWidget *owner, const TGraphStyleRec &rec);

    // The dialog's own record, which "Apply" hands back.
    const TGraphStyleRec &Record() const { return rec_; }

    // The pictures of the three colour buttons: 0 points, 1 line, 2 bars.
    QImage ButtonImage(int index) const { return images_[index]; }

    QStackedWidget *Sheets;
    QWidget *PointSheet;
    QWidget *BarSheet;
    QGroupBox *PointsGroup;
    QGroupBox *LineGroup;
    QWidget *PtPic;
    QComboBox *StyleCombo;
    TColorPalette *PtPalette;
    QSpinBox *PtSizeUpDn;
    TColorPalette *LinePalette;
    TColorPalette *BarPalette;
    QSlider *BarHsb;
    QWidget *BarPic;
    QToolButton *OKBtn;
    QToolButton *CancelBtn;

    void PtPicPaint(QWidget *box);
    void BarPicPaint(QWidget *box);

private:
    QWidget *BuildPointSheet();
    QWidget *BuildBarSheet();
    QWidget *BuildToolbar();
    TColorPalette *ColourButton(int image, QWidget *parent);
    void LoadControls();
    void SetButtonImage(int index, const QImage &image);

    void StyleComboClick(int index);
    void PtSizeUpDnValueChanged(int value);
    void PtPaletteChange(TColorPalette *palette, const QColor &color);
    void BarHsbChange(int position);
    void OkBtnClick();
    void SpeedButton1Click();

    TGraphStyleRec rec_;
    QImage images_[3];
    TColorPalette *buttons_[3] = {};
};

// "Format graph": the record of the given kind, the dialog, and on "Apply" the
// style applied. Returns whether "Apply" was pressed; the caller then marks
// the study changed.
bool FormatGraph(SeriesStyles &styles, uint8_t kind, QWidget *owner);
// "Format summary graph": the same for the summary line.
bool FormatSummaryGraph(SeriesStyles &styles, QWidget *owner);

} // namespace bedloadmodel
