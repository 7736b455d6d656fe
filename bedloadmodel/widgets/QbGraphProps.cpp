/*
 * Runs the Graph options dialog on a copy of one series' style record. The constructor builds two
 * stacked sheets, one for points with an optional line group and one for bars, above an
 * Apply/Cancel toolbar. It loads the controls from the record and only then connects the handlers,
 * so each later change by the user writes straight into rec_ and repaints the matching preview.
 * FormatGraph and FormatSummaryGraph take a record from SeriesStyles, run the dialog modally and
 * pass its record back only when Apply closed it.
 */
#include "bedloadmodel/widgets/QbGraphProps.h"

#include "common/charts/PointMarker.h"
#include "common/controls/ColorPalette.h"
#include "common/controls/ToolbarIcons.h"
#include "platform/Numeric.h"
#include "platform/WinCanvas.h"
#include "platform/WinColor.h"
#include "platform/widgets/DialogFlags.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace bedloadmodel {

namespace {

// Both previews paint through a PainterCanvas at this resolution in x and y.
constexpr int ScreenPpi = 96;
// Indices into buttons_ and images_, one for each colour button.
constexpr int PointsImage = 0;
constexpr int LineImage = 1;
constexpr int BarsImage = 2;
// The dialog's fixed client size, set at the end of the constructor.
constexpr int ClientWidth = 333;
constexpr int ClientHeight = 234;
constexpr int ToolButtonWidth = 160;

// The combo's order is the style number: item i is stored as rec_.Style i.
const QStringList StyleNames = {"Square", "Circle",         "Triangle", "Down triangle",
                                "Cross",  "Diagonal cross", "Star",     "Diamond"};

// A box that leaves its painting to the dialog.
class PreviewBox : public QWidget {
public:
    // paint is called with the box itself on every paint event, and the box stays square at side
    // pixels.
    PreviewBox(int side, std::function<void(QWidget *)> paint, QWidget *parent)
        : QWidget(parent), paint_(std::move(paint))
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override { paint_(this); }

private:
    std::function<void(QWidget *)> paint_;
};

// The colour buttons' picture until a colour is chosen: a painter's palette
// with four dabs of paint.
QImage PaletteGlyph()
{
    QImage image(SwatchSize, SwatchSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(96, 64, 32));
    painter.setBrush(QColor(222, 184, 135));
    painter.drawEllipse(QRectF(1.5, 3.5, 21, 17));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(14.5, 12.5, 5, 5));
    painter.setPen(Qt::NoPen);
    const std::pair<QColor, QPointF> dabs[] = {
        {Qt::red, {7, 8}}, {Qt::blue, {12, 7}}, {Qt::yellow, {17, 9}}, {Qt::darkGreen, {7, 14}}};
    for (const auto &[color, at] : dabs) {
        painter.setBrush(color);
        painter.drawEllipse(at, 2.2, 2.2);
    }
    return image;
}

} // namespace

void PaintBarPreview(WinCanvas &canvas, int position, uint32_t seriesColor)
{
    constexpr int tops[] = {50, 20, 70, 100};
    canvas.Pen = WinPen{Qt::black, 1, WinPenStyle::Solid};
    canvas.Brush = WinBrush{WinColorToQColor(seriesColor), WinBrushStyle::Solid};
    // Half the bar width grows with the slider. At 100 it is 12, so the bars, centred 24 px apart
    // at 20, 44, 68 and 92, span 8..32, 32..56 and so on and touch. At 50 it is 6, and each bar is
    // 12 px wide.
    const int half = int(Round(position * 0.12));
    for (int i = 0; i < 4; ++i)
        canvas.rectangle(24 * i + 20 - half, tops[i], 24 * i + 20 + half, BarPreviewSize);
    // The frame is drawn last with a clear brush, so it outlines the canvas without covering the
    // bars.
    canvas.Pen = WinPen{QColor(0x80, 0x80, 0x80), 1, WinPenStyle::Solid};
    canvas.Brush = WinBrush{Qt::white, WinBrushStyle::Clear};
    canvas.rectangle(0, 0, BarPreviewSize, BarPreviewSize);
}

QImage ColourSwatch(const QColor &color)
{
    QImage image(SwatchSize, SwatchSize, QImage::Format_ARGB32_Premultiplied);
    // The black fill stays only in the one-pixel border left around the coloured inner square.
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.fillRect(1, 1, SwatchSize - 2, SwatchSize - 2, color);
    return image;
}

// rec_ is a copy, so the caller's record is untouched until it reads Record() after Apply.
TGPropFrm::TGPropFrm(const TGraphStyleRec &rec, QWidget *owner) : QDialog(owner, DialogWindowFlags()), rec_(rec)
{
    setWindowTitle(QStringLiteral("Graph options"));
    Sheets = new QStackedWidget(this);
    PointSheet = BuildPointSheet();
    BarSheet = BuildBarSheet();
    Sheets->addWidget(PointSheet);
    Sheets->addWidget(BarSheet);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Sheets, 1);
    layout->addWidget(BuildToolbar());

    // Loading runs before the connects below, so setting the spin box, slider or colours here
    // fires no handler and rec_ keeps what the caller gave.
    LoadControls();
    // activated fires only on a user's choice, not on setCurrentIndex.
    connect(StyleCombo, qOverload<int>(&QComboBox::activated), this, [this](int i) { StyleComboClick(i); });
    connect(PtSizeUpDn, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) { PtSizeUpDnValueChanged(v); });
    // All three colour buttons share one handler, which tells them apart by the sender pointer.
    for (TColorPalette *palette : buttons_)
        connect(palette, &TColorPalette::colorChanged, this,
                [this, palette](const QColor &c) { PtPaletteChange(palette, c); });
    connect(BarHsb, &QSlider::valueChanged, this, [this](int p) { BarHsbChange(p); });
    // sliderMoved comes only while the handle is dragged. The style's handle rectangle for
    // position p places the number 24 px above the handle's centre.
    connect(BarHsb, &QSlider::sliderMoved, this, [this](int p) {
        // The position shows above the handle while it is dragged.
        QStyleOptionSlider option;
        option.initFrom(BarHsb);
        option.orientation = BarHsb->orientation();
        option.minimum = BarHsb->minimum();
        option.maximum = BarHsb->maximum();
        option.sliderPosition = p;
        const QRect handle = BarHsb->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                                             BarHsb);
        QToolTip::showText(BarHsb->mapToGlobal(QPoint(handle.center().x(), handle.top() - 24)), QString::number(p),
                           BarHsb);
    });
    connect(OKBtn, &QToolButton::clicked, this, [this] { OkBtnClick(); });
    // Cancel rejects, so the caller's style is not changed.
    connect(CancelBtn, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    setFixedSize(ClientWidth, ClientHeight);
}

std::unique_ptr<TGPropFrm> TGPropFrm::Create(QWidget *owner, const TGraphStyleRec &rec)
{
    return std::make_unique<TGPropFrm>(rec, owner);
}

TColorPalette *TGPropFrm::ColourButton(int image, QWidget *parent)
{
    auto *button = new TColorPalette(parent);
    button->setArrowType(Qt::NoArrow);
    button->setText(QStringLiteral("Colour"));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(SwatchSize, SwatchSize));
    // The button must be stored before SetButtonImage, which sets the icon through
    // buttons_[image].
    buttons_[image] = button;
    // Every colour button starts with the palette picture and becomes a swatch only when the user
    // picks a colour in the dialog.
    SetButtonImage(image, PaletteGlyph());
    return button;
}

QWidget *TGPropFrm::BuildPointSheet()
{
    auto *sheet = new QWidget;
    PointsGroup = new QGroupBox(QStringLiteral(" Points "), sheet);
    PtPic = new PreviewBox(
        PointPreviewSize, [this](QWidget *box) { PtPicPaint(box); }, PointsGroup);
    StyleCombo = new QComboBox(PointsGroup);
    StyleCombo->addItems(StyleNames);
    PtPalette = ColourButton(PointsImage, PointsGroup);
    PtSizeUpDn = new QSpinBox(PointsGroup);
    PtSizeUpDn->setPrefix(QStringLiteral("Size "));
    PtSizeUpDn->setRange(MinPointSize, MaxPointSize);
    // This is a starting value only; LoadControls puts the record's size in afterwards for a point
    // series.
    PtSizeUpDn->setValue(3);
    auto *points = new QVBoxLayout(PointsGroup);
    points->addWidget(PtPic, 0, Qt::AlignHCenter);
    points->addWidget(StyleCombo);
    points->addWidget(PtPalette);
    points->addWidget(PtSizeUpDn);

    LineGroup = new QGroupBox(QStringLiteral(" Line "), sheet);
    LinePalette = ColourButton(LineImage, LineGroup);
    auto *line = new QVBoxLayout(LineGroup);
    line->addWidget(LinePalette);
    line->addStretch();

    auto *layout = new QHBoxLayout(sheet);
    layout->addWidget(PointsGroup, 1);
    layout->addWidget(LineGroup, 1, Qt::AlignTop);
    return sheet;
}

QWidget *TGPropFrm::BuildBarSheet()
{
    auto *sheet = new QWidget;
    BarPalette = ColourButton(BarsImage, sheet);
    BarHsb = new QSlider(Qt::Horizontal, sheet);
    BarHsb->setRange(MinBarWidth, MaxBarWidth);
    BarHsb->setTickPosition(QSlider::TicksBelow);
    BarHsb->setTickInterval(10);
    // The slider starts at the widest bars, and LoadControls sets the record's size for a bar
    // series.
    BarHsb->setValue(MaxBarWidth);
    auto *widthLabel = new QLabel(QStringLiteral("Bar width"), sheet);
    widthLabel->setBuddy(BarHsb);
    BarPic = new PreviewBox(
        BarPreviewSize, [this](QWidget *box) { BarPicPaint(box); }, sheet);

    auto *controls = new QVBoxLayout;
    controls->addWidget(BarPalette, 0, Qt::AlignLeft);
    controls->addStretch();
    controls->addWidget(widthLabel);
    controls->addWidget(BarHsb);
    auto *layout = new QHBoxLayout(sheet);
    layout->addLayout(controls, 1);
    layout->addWidget(BarPic, 0, Qt::AlignTop);
    return sheet;
}

QWidget *TGPropFrm::BuildToolbar()
{
    auto *bar = new QToolBar(this);
    bar->setMovable(false);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->layout()->setSpacing(0);
    OKBtn = ToolbarButton(QStringLiteral("Apply"), 60, bar);
    CancelBtn = ToolbarButton(QStringLiteral("Cancel"), 59, bar);
    for (QToolButton *button : {OKBtn, CancelBtn}) {
        button->setFixedWidth(ToolButtonWidth);
        bar->addWidget(button);
    }
    return bar;
}

// Before the handlers are connected, so that loading changes nothing in the
// dialog's record.
void TGPropFrm::LoadControls()
{
    // A bar series shows only the bar sheet. Its slider takes rec_.Size as the bar width, while a
    // point series uses the same field as the point size.
    if (rec_.Kind == StyleKindBars) {
        Sheets->setCurrentWidget(BarSheet);
        BarPalette->setColor(WinColorToQColor(rec_.SeriesColor));
        BarHsb->setValue(rec_.Size);
        return;
    }
    Sheets->setCurrentWidget(PointSheet);
    // A style beyond the list draws the diamond and selects nothing.
    StyleCombo->setCurrentIndex(rec_.Style < StyleNames.size() ? rec_.Style : -1);
    PtPalette->setColor(WinColorToQColor(rec_.PointColor));
    PtSizeUpDn->setValue(rec_.Size);
    LinePalette->setColor(WinColorToQColor(rec_.SeriesColor));
    // The line colour group shows only for a line series; a plain point series keeps LineGroup
    // hidden, though its SeriesColor still loads into LinePalette.
    LineGroup->setVisible(rec_.Kind == StyleKindLine);
}

void TGPropFrm::SetButtonImage(int index, const QImage &image)
{
    // The image is kept so that ButtonImage can return what each button shows.
    images_[index] = image;
    buttons_[index]->setIcon(QIcon(QPixmap::fromImage(image)));
}

void TGPropFrm::PtPicPaint(QWidget *box)
{
    QPainter painter(box);
    PainterCanvas canvas(painter, ScreenPpi, ScreenPpi);
    // The preview draws from rec_, so it shows a change as soon as a handler writes it and calls
    // update.
    PaintPointPreview(canvas, box->width(), rec_.Style, rec_.Size, WinColorToQColor(rec_.PointColor),
                      PreviewFrame::Outlined);
}

void TGPropFrm::BarPicPaint(QWidget *box)
{
    // The bars are drawn into a white off-screen image first. The inner painter's scope ends
    // before the image is copied onto the box.
    QImage image(box->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter, ScreenPpi, ScreenPpi);
        PaintBarPreview(canvas, BarHsb->value(), rec_.SeriesColor);
    }
    QPainter painter(box);
    painter.drawImage(0, 0, image);
}

void TGPropFrm::StyleComboClick(int index)
{
    // activated gives an index of at least 0, so the cast stays within the style list.
    rec_.Style = uint8_t(index);
    PtPic->update();
}

void TGPropFrm::PtSizeUpDnValueChanged(int value)
{
    rec_.Size = value;
    PtPic->update();
}

void TGPropFrm::PtPaletteChange(TColorPalette *palette, const QColor &color)
{
    const uint32_t value = QColorToWinColor(color);
    // The sending button chooses the field and the picture. Line and bars both write SeriesColor,
    // and LoadControls shows only one of them for a given kind.
    if (palette == PtPalette) {
        rec_.PointColor = value;
        PtPic->update();
        SetButtonImage(PointsImage, ColourSwatch(color));
    } else if (palette == LinePalette) {
        rec_.SeriesColor = value;
        SetButtonImage(LineImage, ColourSwatch(color));
    } else {
        rec_.SeriesColor = value;
        SetButtonImage(BarsImage, ColourSwatch(color));
        BarPic->update();
    }
}

// The preview reads the slider itself, so it is asked to repaint first.
void TGPropFrm::BarHsbChange(int position)
{
    BarPic->update();
    rec_.Size = position;
}

void TGPropFrm::OkBtnClick()
{
    accept();
}

void TGPropFrm::SpeedButton1Click()
{
    reject();
}

bool FormatGraph(SeriesStyles &styles, uint8_t kind, QWidget *owner)
{
    // The dialog is owned here and is destroyed when the function returns, whichever button closed
    // it.
    const auto dialog = TGPropFrm::Create(owner, styles.TakeRecord(kind));
    // Cancel, or closing the window, returns false before anything is applied, leaving styles as
    // they were.
    if (dialog->exec() != QDialog::Accepted)
        return false;
    styles.ApplyGraphStyle(dialog->Record());
    return true;
}

bool FormatSummaryGraph(SeriesStyles &styles, QWidget *owner)
{
    const auto dialog = TGPropFrm::Create(owner, styles.TakeSummaryRecord());
    if (dialog->exec() != QDialog::Accepted)
        return false;
    styles.ApplySummaryStyle(dialog->Record());
    return true;
}

} // namespace bedloadmodel
