/*
 * A dialog that edits graph options on two tabs: the X and Y quantities on one, and the point
 * style, colour and size with the best-fit line on the other. The constructor builds the tabs and
 * the Apply/Cancel toolbar, loads every control from options_, and only then connects the
 * handlers. The style, size and colour handlers write into options_ at once and repaint the
 * preview, which reads options_ by reference. The line, term and axis choices are written only
 * when Apply is clicked, just before accept. Choosing the same quantity for both axes shows a red
 * warning and disables Apply, so Apply can only accept two different axes.
 */
#include "rivermodel/widgets/GraphProps.h"

#include "common/charts/PointMarker.h"
#include "common/controls/ColorPalette.h"
#include "common/controls/ToolbarIcons.h"
#include "platform/WinCanvas.h"
#include "platform/WinColor.h"
#include "platform/widgets/DialogFlags.h"
#include "rivermodel/GeogConst.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace rivermodel {

namespace {

// The preview's side in pixels, also passed as the width PaintPointPreview draws into.
constexpr int PreviewSize = 30;
constexpr int SwatchSize = 20;

// The order follows the PointStyle numbers: the combo index is stored directly as PointStyle, and
// LoadControls clamps a stored style to the last of these entries.
const QStringList StyleNames = {"Square", "Circle",         "Triangle", "Down triangle",
                                "Cross",  "Diagonal cross", "Star",     "Diamond"};

// The preview paint box, drawn through the canvas so that it shows the point
// exactly as the chart draws it.
class TPointPreview : public QWidget {
public:
    // The preview keeps a reference to the options rather than a snapshot, so each repaint shows
    // the style, size and colour the handlers last wrote; those options must outlive this widget.
    TPointPreview(const TGraphOptions &options, QWidget *parent) : QWidget(parent), options_(options)
    {
        setFixedSize(PreviewSize, PreviewSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        PainterCanvas canvas(painter, 96, 96);
        PaintPointPreview(canvas, width(), options_.PointStyle, options_.PointSize,
                          WinColorToQColor(uint32_t(options_.PointColor)), PreviewFrame::None);
    }

private:
    const TGraphOptions &options_;
};

// A quantity number above 8 stands for the distance downstream.
int QuantityButton(uint8_t quantity)
{
    // Button ids run from 0 to QuantityCount-1, as BuildAxisGroup assigns them. Any larger number
    // has no button, so it checks the first button instead of calling setChecked through the null
    // pointer that button() returns for a missing id.
    return quantity < QuantityCount ? quantity : 0;
}

} // namespace

TGPropFrm::TGPropFrm(const TGraphOptions &options, QWidget *owner)
    : QDialog(owner, DialogWindowFlags()), options_(options)
{
    setWindowTitle(QStringLiteral("Graph options"));

    Tabs = new QTabWidget(this);
    Tabs->addTab(BuildVariablesTab(), QStringLiteral("Variables"));
    Tabs->addTab(BuildFormatTab(), QStringLiteral("Format graph"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Tabs);
    layout->addWidget(BuildToolbar());

    LoadControls();
    // Both groups run the same check, because the conflict depends on the two choices together.
    connect(XButtons, &QButtonGroup::idClicked, this, [this] { XRGClick(); });
    connect(YButtons, &QButtonGroup::idClicked, this, [this] { XRGClick(); });
    // activated fires only for user choices, so the setCurrentIndex in LoadControls does not reach
    // this handler.
    connect(StyleCombo, qOverload<int>(&QComboBox::activated), this, [this](int i) { StyleComboClick(i); });
    connect(PtSizeUpDn, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) { PtSizeUpDnValueChanged(v); });
    connect(ColorPal, &TColorPalette::colorChanged, this, [this](const QColor &c) { ColorPalChange(c); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { OkBtnClick(); });
    connect(CancelBtn, &QToolButton::clicked, this, &QDialog::reject);

    // The size is fixed at what the finished layout asks for, so it can only be computed after
    // both tabs and the toolbar exist.
    setFixedSize(sizeHint());
}

std::unique_ptr<TGPropFrm> TGPropFrm::Create(const TGraphOptions &options, QWidget *owner)
{
    return std::make_unique<TGPropFrm>(options, owner);
}

QWidget *TGPropFrm::BuildVariablesTab()
{
    auto *page = new QWidget;
    // The label stays hidden until XRGClick finds both axes on the same quantity.
    SillyLabel = new QLabel(QStringLiteral("inappropriate choice"), page);
    QFont bold = SillyLabel->font();
    bold.setBold(true);
    SillyLabel->setFont(bold);
    SillyLabel->setStyleSheet(QStringLiteral("color: red"));
    SillyLabel->hide();

    XRG = BuildAxisGroup(QStringLiteral(" X axis "), XButtons);
    YRG = BuildAxisGroup(QStringLiteral(" Y axis "), YButtons);

    auto *heading = new QHBoxLayout;
    heading->addWidget(new QLabel(QStringLiteral("Choose the X and Y axes for the graph"), page));
    heading->addStretch();
    heading->addWidget(SillyLabel);
    auto *axes = new QHBoxLayout;
    axes->addWidget(XRG);
    axes->addWidget(YRG);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(heading);
    layout->addLayout(axes);
    layout->addStretch();
    return page;
}

QGroupBox *TGPropFrm::BuildAxisGroup(const QString &title, QButtonGroup *&buttons)
{
    auto *box = new QGroupBox(title);
    buttons = new QButtonGroup(box);
    auto *layout = new QVBoxLayout(box);
    // Each button's id is its quantity number, so checkedId reads back directly as XQuantity or
    // YQuantity in OkBtnClick.
    for (int n = 0; n < QuantityCount; ++n) {
        auto *button = new QRadioButton(ParameterCaption(n), box);
        buttons->addButton(button, n);
        layout->addWidget(button);
    }
    return box;
}

QWidget *TGPropFrm::BuildFormatTab()
{
    auto *page = new QWidget;
    TitleEdit = new QLineEdit(page);
    auto *titleLabel = new QLabel(QStringLiteral("Title"), page);
    titleLabel->setBuddy(TitleEdit);
    auto *title = new QHBoxLayout;
    title->addWidget(titleLabel);
    title->addWidget(TitleEdit);

    auto *groups = new QHBoxLayout;
    groups->addWidget(BuildPointsGroup());
    groups->addWidget(BuildBestFitGroup());

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(title);
    layout->addLayout(groups);
    layout->addStretch();
    return page;
}

QGroupBox *TGPropFrm::BuildPointsGroup()
{
    auto *box = new QGroupBox(QStringLiteral(" Points"));
    StyleCombo = new QComboBox(box);
    StyleCombo->addItems(StyleNames);
    Shape1 = new QFrame(box);
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setFixedSize(SwatchSize, SwatchSize);
    // Without this, the Window colour that ShowSwatch puts in the palette would not be painted.
    Shape1->setAutoFillBackground(true);
    ColorPal = new TColorPalette(box);
    PtSizeUpDn = new QSpinBox(box);
    PtSizeUpDn->setRange(TGraphOptions::MinPointSize, TGraphOptions::MaxPointSize);
    // The preview is given the dialog's own options_, so the handlers' writes show in it without
    // any copying.
    PtPic = new TPointPreview(options_, box);

    auto *color = new QHBoxLayout;
    color->addWidget(Shape1);
    color->addWidget(ColorPal);
    color->addStretch();

    auto *grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Style"), box), 0, 0);
    grid->addWidget(StyleCombo, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Color"), box), 1, 0);
    grid->addLayout(color, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Size"), box), 2, 0);
    grid->addWidget(PtSizeUpDn, 2, 1);
    grid->addWidget(PtPic, 0, 2, 3, 1, Qt::AlignCenter);
    return box;
}

QGroupBox *TGPropFrm::BuildBestFitGroup()
{
    auto *box = new QGroupBox(QStringLiteral(" Best fit line "));
    auto *hint = new QLabel(QStringLiteral("Use 2 terms for a straight line and more than 2 for a curve."), box);
    hint->setWordWrap(true);
    PolyUpDn = new QSpinBox(box);
    PolyUpDn->setRange(TGraphOptions::MinTerms, TGraphOptions::MaxTerms);
    auto *termsLabel = new QLabel(QStringLiteral("Number of turns"), box);
    termsLabel->setBuddy(PolyUpDn);
    LineChk = new QCheckBox(QStringLiteral("Show lines"), box);

    auto *terms = new QHBoxLayout;
    terms->addWidget(termsLabel);
    terms->addWidget(PolyUpDn);
    terms->addStretch();
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(hint);
    layout->addLayout(terms);
    layout->addWidget(LineChk);
    layout->addStretch();
    return box;
}

QWidget *TGPropFrm::BuildToolbar()
{
    auto *bar = new QToolBar(this);
    OKBtn = ToolbarButton(QStringLiteral("Apply"), 60, bar);
    CancelBtn = ToolbarButton(QStringLiteral("Cancel"), 59, bar);
    bar->addWidget(OKBtn);
    bar->addWidget(CancelBtn);
    return bar;
}

// Before the handlers are connected, so that loading changes nothing in the
// working copy.
void TGPropFrm::LoadControls()
{
    XButtons->button(QuantityButton(options_.XQuantity))->setChecked(true);
    YButtons->button(QuantityButton(options_.YQuantity))->setChecked(true);
    // XRGClick is called by hand because the idClicked connections do not exist yet. It sets the
    // warning and the Apply button from the loaded axes.
    XRGClick();
    // The index is clamped to the last of the eight names: a stored PointStyle of 12 selects index
    // 7, "Diamond".
    StyleCombo->setCurrentIndex(std::min<int>(options_.PointStyle, StyleNames.size() - 1));
    const QColor color = WinColorToQColor(uint32_t(options_.PointColor));
    ColorPal->setColor(color);
    ShowSwatch(color);
    PtSizeUpDn->setValue(options_.PointSize);
    PolyUpDn->setValue(options_.Terms);
    LineChk->setChecked(options_.ShowLines != 0);
}

void TGPropFrm::ShowSwatch(const QColor &color)
{
    QPalette palette = Shape1->palette();
    palette.setColor(QPalette::Window, color);
    Shape1->setPalette(palette);
}

void TGPropFrm::XRGClick()
{
    // checkedId gives each group's quantity number; equal ids mean both axes would plot the same
    // quantity.
    const bool same = XButtons->checkedId() == YButtons->checkedId();
    SillyLabel->setVisible(same);
    OKBtn->setEnabled(!same);
}

void TGPropFrm::StyleComboClick(int index)
{
    // The style is written at once, unlike the axes, lines and terms, so that the preview repaints
    // with it.
    options_.PointStyle = uint8_t(index);
    PtPic->update();
}

void TGPropFrm::PtSizeUpDnValueChanged(int value)
{
    options_.PointSize = value;
    PtPic->update();
}

// The chosen colour becomes the point colour, so that "Apply" returns what the
// swatch and the preview show.
void TGPropFrm::ColorPalChange(const QColor &color)
{
    ShowSwatch(color);
    // QColorToWinColor stores the colour in the same form that LoadControls converted from with
    // WinColorToQColor.
    options_.PointColor = int32_t(QColorToWinColor(color));
    PtPic->update();
}

void TGPropFrm::OkBtnClick()
{
    // Only here do the checkbox, the term count and the axis choices reach options_. Cancel goes
    // through reject and skips these writes.
    options_.ShowLines = LineChk->isChecked() ? 1 : 0;
    options_.Terms = PolyUpDn->value();
    options_.XQuantity = uint8_t(XButtons->checkedId());
    options_.YQuantity = uint8_t(YButtons->checkedId());
    accept();
}

} // namespace rivermodel
