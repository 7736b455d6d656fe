/*
 * Builds the options dialog: one tab of new-site settings, and two tabs that each choose between a
 * simple formula and the drawn section and show a picture of the choice. The constructor builds
 * every widget, loads the widgets from the copied TCalcOptions and the given interval count, and
 * only then connects the handlers, so loading fires none of them. A click on a radio group writes
 * AreaMethod and PerimeterMethod at once, and so does the interval check box for AutoIntervals.
 * The two auto-complete bits are written only by Apply. The interval count stays in the spin box
 * and is read through UpDownValue.
 */
#include "rivermodel/widgets/UOptions.h"

#include "common/controls/ToolbarIcons.h"
#include "platform/WinCanvas.h"
#include "platform/widgets/DialogFlags.h"
#include "rivermodel/RiverSections.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The designed client size; FitToClientSize only ever grows it.
constexpr int ClientWidth = 411;
constexpr int ClientHeight = 267;
// Size of the labels that hold the area and perimeter pictures.
constexpr int PictureWidth = 142;
constexpr int PictureHeight = 66;
// Size of the verticals box; PaintVerticals draws its bed shape and frame in these coordinates.
constexpr int PicWidth = 150;
constexpr int PicHeight = 50;

QPixmap optionPicture(const char *name)
{
    // A Qt resource path. A name with no such resource gives a null pixmap, and the label then
    // shows nothing.
    return QPixmap(QStringLiteral(":/") + QLatin1String(name));
}

// The paint box of the verticals: drawn into an image through the canvas,
// then copied onto the widget, so that it looks the same as on any canvas.
class VerticalsBox : public QWidget {
public:
    VerticalsBox(const TOptionFrm &form, QWidget *parent) : QWidget(parent), form_(form)
    {
        setFixedSize(PicWidth, PicHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QImage image(PicWidth, PicHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PainterCanvas canvas(painter, 96, 96);
            form_.PaintVerticals(canvas);
        }
        QPainter(this).drawImage(0, 0, image);
    }

private:
    const TOptionFrm &form_;
};

} // namespace

TOptionFrm::TOptionFrm(const TCalcOptions &options, int32_t intervals, QWidget *owner)
    : QDialog(owner, DialogWindowFlags()), options_(options)
{
    setWindowTitle(QStringLiteral("Set the program options"));

    // The tab order matters: UseGaugelineMode hides index 0 and opens on index 1.
    Tabs = new QTabWidget(this);
    Tabs->addTab(BuildDistanceTab(), QStringLiteral("Section distance values"));
    Tabs->addTab(BuildChoiceTab(XSectionAreaRG, AreaSimpleBtn, AreaDrawnBtn, Image1,
                                QStringLiteral("Calculate cross-section area = average depth x width"),
                                QStringLiteral("Calculate cross-section area from drawn section")),
                 QStringLiteral("Cross-section area"));
    Tabs->addTab(BuildChoiceTab(WetPRG, PerimeterSimpleBtn, PerimeterDrawnBtn, Image2,
                                QStringLiteral("Calculate wetted perimeter = 2 x Average depth + Width"),
                                QStringLiteral("Calculate wetted perimeter from drawn section")),
                 QStringLiteral("Wetted perimeter"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Tabs);
    layout->addWidget(BuildToolbar());

    // Loaded before the connections below, so setting the check box and spin box here triggers no
    // handler.
    LoadControls(intervals);
    connect(IntervalChk, &QCheckBox::toggled, this, [this] { InterValChkClick(); });
    // Each change of the count repaints the verticals, so the picture follows the spin box.
    connect(UpDown, qOverload<int>(&QSpinBox::valueChanged), pic, qOverload<>(&QWidget::update));
    connect(XSectionAreaRG, &QButtonGroup::idClicked, this, [this] { XSectionAreaRGClick(XSectionAreaRG); });
    connect(WetPRG, &QButtonGroup::idClicked, this, [this] { XSectionAreaRGClick(WetPRG); });
    // Both buttons go through CancelBtnClick; the flag says whether the click was Apply.
    connect(ApplyBtn, &QToolButton::clicked, this, [this] { CancelBtnClick(true); });
    connect(CancelBtn, &QToolButton::clicked, this, [this] { CancelBtnClick(false); });

    FitToClientSize();
}

std::unique_ptr<TOptionFrm> TOptionFrm::Create(const TCalcOptions &options, int32_t intervals, QWidget *owner)
{
    return std::make_unique<TOptionFrm>(options, intervals, owner);
}

QWidget *TOptionFrm::BuildDistanceTab()
{
    auto *page = new QWidget;
    IntervalChk = new QCheckBox(QStringLiteral("Auto calculate equally spaced intervals across the width of the river"),
                                page);
    IntervalChk->setChecked(true);
    UpDown = new QSpinBox(page);
    // From 3 to 10 intervals; PaintVerticals divides its 110-pixel span by this.
    UpDown->setRange(3, 10);
    auto *upDownLabel = new QLabel(QStringLiteral("Number of intervals"), page);
    upDownLabel->setBuddy(UpDown);
    pic = new VerticalsBox(*this, page);
    AFWidthChk = new QCheckBox(QStringLiteral("Auto complete river width"), page);
    AFDistanceChk = new QCheckBox(QStringLiteral("Auto complete distance downstream"), page);

    auto *count = new QHBoxLayout;
    count->addWidget(upDownLabel);
    count->addWidget(UpDown);
    count->addStretch();
    auto *intervals = new QHBoxLayout;
    intervals->addLayout(count);
    intervals->addWidget(pic);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(IntervalChk);
    layout->addLayout(intervals);
    layout->addWidget(AFWidthChk);
    layout->addWidget(AFDistanceChk);
    layout->addStretch();
    return page;
}

QWidget *TOptionFrm::BuildChoiceTab(QButtonGroup *&group, QRadioButton *&first, QRadioButton *&second, QLabel *&image,
                                    const QString &firstText, const QString &secondText)
{
    auto *page = new QWidget;
    auto *box = new QGroupBox(page);
    first = new QRadioButton(firstText, box);
    second = new QRadioButton(secondText, box);
    group = new QButtonGroup(page);
    // The ids 0 and 1 are the values stored in AreaMethod and PerimeterMethod, which
    // XSectionAreaRGClick copies from checkedId.
    group->addButton(first, 0);
    group->addButton(second, 1);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(first);
    boxLayout->addWidget(second);

    image = new QLabel(page);
    image->setFixedSize(PictureWidth, PictureHeight);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(box);
    layout->addWidget(image, 0, Qt::AlignHCenter);
    layout->addStretch();
    return page;
}

QWidget *TOptionFrm::BuildToolbar()
{
    auto *bar = new QToolBar(this);
    ApplyBtn = ToolbarButton(QStringLiteral("Apply"), 60, bar);
    CancelBtn = ToolbarButton(QStringLiteral("Cancel"), 59, bar);
    bar->addWidget(ApplyBtn);
    bar->addWidget(CancelBtn);
    return bar;
}

void TOptionFrm::LoadControls(int32_t intervals)
{
    // Any positive AutoIntervals counts as on; the spin box can be used only while the check box
    // is on.
    IntervalChk->setChecked(options_.AutoIntervals > 0);
    UpDown->setEnabled(IntervalChk->isChecked());
    AFWidthChk->setChecked(options_.AutoComplete & TCalcOptions::AutoWidth);
    AFDistanceChk->setChecked(options_.AutoComplete & TCalcOptions::AutoDistance);
    // A value outside 3 to 10 is clamped by the spin box.
    UpDown->setValue(intervals);
    // Any stored method other than 0 means the drawn section.
    (options_.AreaMethod == 0 ? AreaSimpleBtn : AreaDrawnBtn)->setChecked(true);
    (options_.PerimeterMethod == 0 ? PerimeterSimpleBtn : PerimeterDrawnBtn)->setChecked(true);
}

// The designed client area, grown only where the desktop font needs more room.
void TOptionFrm::FitToClientSize()
{
    const QSize hint = sizeHint();
    // For example, a hint of 450 x 240 gives a fixed size of 450 x 267.
    setFixedSize(std::max(ClientWidth, hint.width()), std::max(ClientHeight, hint.height()));
    // Centred on the available area of the primary screen; with no screen the dialog keeps its
    // place.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

int32_t TOptionFrm::UpDownValue() const
{
    return UpDown->value();
}

void TOptionFrm::UseGaugelineMode()
{
    Tabs->setTabVisible(0, false);
    Tabs->setCurrentIndex(1);
}

void TOptionFrm::showEvent(QShowEvent *event)
{
    // The pictures follow options_, not the buttons, and they are reloaded each time the dialog is
    // shown.
    LoadAreaPicture();
    LoadPerimeterPicture();
    QDialog::showEvent(event);
}

void TOptionFrm::LoadAreaPicture()
{
    Image1->setPixmap(optionPicture(options_.AreaMethod == 0 ? "AREA1" : "AREA2"));
}

void TOptionFrm::LoadPerimeterPicture()
{
    Image2->setPixmap(optionPicture(options_.PerimeterMethod == 0 ? "WP2" : "WP1"));
}

void TOptionFrm::XSectionAreaRGClick(QButtonGroup *clicked)
{
    // Both methods are read again from their groups whatever was clicked. LoadControls checks one
    // button in each group, so checkedId gives 0 or 1.
    options_.AreaMethod = XSectionAreaRG->checkedId();
    options_.PerimeterMethod = WetPRG->checkedId();
    // Only the picture of the clicked group changes.
    if (clicked == XSectionAreaRG)
        LoadAreaPicture();
    else
        LoadPerimeterPicture();
}

void TOptionFrm::InterValChkClick()
{
    // Stored as 1 or 0 at once. The box is then repainted so the verticals appear or vanish.
    options_.AutoIntervals = IntervalChk->isChecked() ? 1 : 0;
    UpDown->setEnabled(IntervalChk->isChecked());
    pic->update();
}

void TOptionFrm::CancelBtnClick(bool apply)
{
    if (!apply) {
        reject();
        return;
    }
    // The other bits of AutoComplete are kept; only the width and distance bits are rebuilt from
    // the check boxes.
    uint8_t flags = options_.AutoComplete & ~(TCalcOptions::AutoWidth | TCalcOptions::AutoDistance);
    if (AFWidthChk->isChecked())
        flags |= TCalcOptions::AutoWidth;
    if (AFDistanceChk->isChecked())
        flags |= TCalcOptions::AutoDistance;
    options_.AutoComplete = flags;
    accept();
}

void TOptionFrm::PaintVerticals(WinCanvas &canvas) const
{
    // Bed outline in the 150 x 50 box. The banks lie at y 15, the bed dips between x 20 and 131,
    // and the last two points close the shape along the bottom.
    static const std::vector<QPoint> bed{{0, 15},   {20, 15},  {27, 27},  {37, 30}, {42, 32},  {57, 38},
                                         {66, 32},  {79, 35},  {86, 40},  {97, 37}, {108, 28}, {124, 24},
                                         {131, 15}, {150, 15}, {150, 50}, {0, 50}};
    canvas.Brush.Style = WinBrushStyle::Solid;
    canvas.Brush.Color = WaterColour;
    // Water fills from y 20 downward, and the sand polygon is painted over it.
    canvas.fillRect(WinRect(0, 20, PicWidth, PicHeight));
    canvas.Brush.Color = SandColour;
    canvas.Pen = WinPen();
    canvas.polygon(bed);
    if (IntervalChk->isChecked()) {
        const int n = UpDownValue();
        // Integer step. With 5 intervals the step is 22 and the lines fall at x 20, 42, up to 130;
        // with 3 the step is 36 and the last line is at 128.
        const int step = 110 / n;
        // n intervals need n + 1 lines.
        for (int k = 0; k <= n; ++k) {
            canvas.moveTo(20 + k * step, 0);
            canvas.lineTo(20 + k * step, PicHeight);
        }
    }
    canvas.Pen.Color = QColor(128, 128, 128);
    canvas.Brush.Style = WinBrushStyle::Clear;
    // A grey frame drawn with a clear brush, so only the outline shows.
    canvas.rectangle(0, 0, PicWidth, PicHeight);
}
