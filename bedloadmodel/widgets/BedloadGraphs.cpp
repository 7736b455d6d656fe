/*
 * Builds and feeds the bedload graphs: a site chart whose mode toggles switch between distribution
 * bars, a cumulative line and Zingg points, and a summary chart and grid of one chosen pebble mean
 * per site. The constructor creates every series and control first, then styles each series role
 * and follows later style changes. Data comes only through the host's callbacks. FillSiteChart
 * draws one site in one mode. FillSummary builds one Summary from all sites and writes both the
 * grid and the chart from it, while the radio buttons redraw only the chart. Painting layers add
 * the Zingg class words and a grey line under the summary.
 */
#include "bedloadmodel/widgets/BedloadGraphs.h"

#include "common/controls/Hints.h"
#include "common/controls/ToolbarIcons.h"
#include "common/skins/SkinColors.h"
#include "platform/ClipboardService.h"
#include "platform/WinColor.h"
#include "platform/widgets/DataGrid.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMargins>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

namespace {

// Both Zingg class boundaries sit at this ratio, on axes that run from 0 to 1.
constexpr float ClassLine = 2.0f / 3.0f;
constexpr int SummaryHeadingHeight = 44;
constexpr int SummaryRowHeight = 20;
constexpr int SummaryFontPoints = 8;
const QMargins SummaryChartMargins(4, 4, 12, 0);

// One mode toggle: its caption, which doubles as its hint, its toolbar image and the chart mode it
// stores as action data.
struct ToggleSpec {
    const char *text;
    int image; // in the 24-pixel toolbar list
    int mode;
};

// Gravelon gets two toggles and any other program the three Siftwell ones, so index 0 is always
// distribution and index 1 always cumulative.
const std::vector<ToggleSpec> &TogglesOf(BedloadProgram program)
{
    static const std::vector<ToggleSpec> gravelon = {{"Bar chart", 49, ChartDistribution},
                                                     {"Cumulative graph", 50, ChartCumulative}};
    static const std::vector<ToggleSpec> siftwell = {{"Distribution graph", 49, ChartDistribution},
                                                     {"Cumulative frequency graph", 50, ChartCumulative},
                                                     {"Zingg diagram", 58, ChartZingg}};
    return program == BedloadProgram::Gravelon ? gravelon : siftwell;
}

QList<QPointF> ToPoints(const std::vector<ChartPoint> &points)
{
    QList<QPointF> result;
    result.reserve(qsizetype(points.size()));
    for (const ChartPoint &p : points)
        result.append(QPointF(p.x, p.y));
    return result;
}

ChartPanel::MarkerStyle MarkerOf(const SeriesStyle &style)
{
    return {style.PointerStyle, style.Size, WinColorToQColor(style.PointColor)};
}

QPen LinePen(const SeriesStyle &style)
{
    return QPen(WinColorToQColor(style.SeriesColor), 1);
}

} // namespace

// The order matters: ApplyStyle reaches Series1, Series5, Series6 and the bars, so every chart and
// series must exist before the four styles are applied. The connect comes last, so later style
// edits restyle just the one role that changed.
BedloadGraphs::BedloadGraphs(const BedloadPolicy &policy, SeriesStyles &styles, Host host, QWidget *parent)
    : QObject(parent), policy_(policy), styles_(styles), host_(std::move(host))
{
    Chart = new ChartPanel(parent);
    CreateSiteChart();
    CreateModeToggles();
    SumChart = new ChartPanel(parent);
    CreateSummary();
    for (SeriesRole role : {SeriesRole::Bars, SeriesRole::Cumulative, SeriesRole::Zingg, SeriesRole::Summary})
        ApplyStyle(role);
    connect(&styles_, &SeriesStyles::StyleChanged, this, &BedloadGraphs::ApplyStyle);
}

void BedloadGraphs::CreateSiteChart()
{
    // The vertical axis is fixed at 0 to 100 percent here; only the chart modes move it later.
    Chart->setMouseNavigation(false);
    Chart->setAxisTitles(QString(), QStringLiteral("weight (%)"));
    Chart->setAxisEnds(Qt::Vertical, 0, 100);
    Series1 = Chart->addLinePointSeries(QPen(Qt::black, 1), ChartPanel::MarkerStyle());
    // Both class lines share one pen, whose width the program's policy sets.
    const QPen classPen(Qt::black, policy_.classLineWidth);
    Series3 = Chart->addLineSeries(classPen);
    Series4 = Chart->addLineSeries(classPen);
    Series5 = Chart->addPointSeries(ChartPanel::MarkerStyle());
    // The Zingg words are painted under the series, so the points and class lines stay on top of
    // their white boxes.
    Chart->addLayer(ChartPanel::Layer::UnderSeries, [this](QPainter &painter, const ChartPanel::Geometry &geometry) {
        Series5BeforeDrawValues(painter, geometry);
    });
}

void BedloadGraphs::CreateModeToggles()
{
    // Exclusive, so checking one toggle unchecks the others and exactly one stays down.
    toggleGroup_ = new QActionGroup(this);
    toggleGroup_->setExclusive(true);
    for (const ToggleSpec &spec : TogglesOf(policy_.program)) {
        auto *toggle = new QAction(QString::fromLatin1(spec.text), this);
        toggle->setIcon(ToolbarIcon24(spec.image));
        toggle->setCheckable(true);
        toggle->setData(spec.mode);
        applyHint(toggle, QString::fromLatin1(spec.text));
        toggleGroup_->addAction(toggle);
        ModeToggles.append(toggle);
        // Gravelon's toggles only choose bars or cumulative, while Siftwell's also reset the axes
        // and titles for the chosen mode.
        connect(toggle, &QAction::triggered, this, [this, toggle] {
            if (policy_.program == BedloadProgram::Gravelon)
                PtBtnClick(toggle);
            else
                PhiBtnClick(toggle);
        });
    }
    // setChecked does not emit triggered, so downToggle_ must be set here by hand; a later click
    // on the first toggle is then ignored as already down.
    downToggle_ = ModeToggles.first();
    downToggle_->setChecked(true);
}

void BedloadGraphs::CreateSummary()
{
    SumChart->setMouseNavigation(false);
    // The summary chart has no title and shares its page with the grid: on a
    // small screen every pixel of height goes to the plot, so that the left
    // axis's title is written whole.
    SumChart->chart()->setMargins(SummaryChartMargins);
    SumChart->setAxisTitles(QStringLiteral("Distance downstream (km)"), SummaryAxisTitle(SummaryMean::Size));
    Series6 = SumChart->addLinePointSeries(QPen(Qt::black, 1), ChartPanel::MarkerStyle());
    // The grey underline layer exists only when the policy asks for it.
    if (policy_.greyLineUnderSummary) {
        SumChart->addLayer(
            ChartPanel::Layer::OverChart,
            [this](QPainter &painter, const ChartPanel::Geometry &geometry) { SumChartAfterDraw(painter, geometry); });
    }

    auto *parent = SumChart->parentWidget();
    // At first the grid holds only its heading row, one column per summary heading; FillSummary
    // adds the data rows.
    SumGrid = new DataGrid(parent);
    SumGrid->setHeadingRow(SummaryHeadings());
    SumGrid->setGridSize(int(SummaryHeadings().size()), 1);
    QFont font = SumGrid->font();
    font.setPointSize(SummaryFontPoints);
    SumGrid->setFont(font);
    SumGrid->horizontalHeader()->setFont(font);
    // The 44-pixel heading row leaves room for long headings to wrap onto a second line.
    SumGrid->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    SumGrid->setGridRowHeight(0, SummaryHeadingHeight);
    SumGrid->setDefaultRowHeight(SummaryRowHeight);
    SumGrid->verticalHeader()->hide();

    SizeBtn = new QRadioButton(QStringLiteral("Mean size"), parent);
    KSIBtn = new QRadioButton(QStringLiteral("Mean sphericity index"), parent);
    FIBtn = new QRadioButton(QStringLiteral("Mean flatness index"), parent);
    SizeBtn->setChecked(true);
    // All three buttons redraw only the summary chart, since the grid's data is left as it is.
    for (QRadioButton *button : {SizeBtn, KSIBtn, FIBtn})
        connect(button, &QRadioButton::clicked, this, &BedloadGraphs::FillSummaryGraph);
}

namespace {

// The buttons side by side where the page is wide enough, else one under
// another: the row never makes the page, and so the window, wider.
class ChoiceRow : public QWidget {
public:
    // The stretch added here stays last, because addButton inserts each button before it, so the
    // buttons pack to the start of the row.
    explicit ChoiceRow(QWidget *parent) : QWidget(parent), layout_(new QBoxLayout(QBoxLayout::LeftToRight, this))
    {
        layout_->setContentsMargins(6, 2, 6, 2);
        layout_->setSpacing(12);
        layout_->addStretch(1);
    }

    void addButton(QAbstractButton *button)
    {
        // Inserting at the current count puts the button after those already added and before the
        // trailing stretch.
        layout_->insertWidget(int(buttons_.size()), button);
        buttons_ << button;
    }

    // Minimum width is the widest single button plus the side margins, so the row can shrink to
    // one stacked column instead of widening the page. With buttons 90, 160 and 150 wide it is 160
    // + 6 + 6 = 172.
    QSize minimumSizeHint() const override
    {
        int widest = 0;
        for (const QAbstractButton *button : buttons_)
            widest = std::max(widest, button->sizeHint().width());
        const QMargins margins = layout_->contentsMargins();
        return {widest + margins.left() + margins.right(), QWidget::minimumSizeHint().height()};
    }

protected:
    // Rechecks the layout on every resize: side by side when the width holds all buttons with
    // their spacing, otherwise stacked.
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        const QMargins margins = layout_->contentsMargins();
        // With buttons 90, 160 and 150 wide: 6 + 6 + 12 * 2 + 400 = 436, so a width of 436 or more
        // keeps them side by side.
        int sideBySide = margins.left() + margins.right() + layout_->spacing() * int(buttons_.size() - 1);
        for (const QAbstractButton *button : buttons_)
            sideBySide += button->sizeHint().width();
        const auto direction = width() >= sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        // The layout is touched only when the direction really changes; a stacked column gets no
        // spacing between its buttons.
        if (layout_->direction() != direction) {
            layout_->setSpacing(direction == QBoxLayout::LeftToRight ? 12 : 0);
            layout_->setDirection(direction);
        }
    }

private:
    QBoxLayout *layout_;
    QList<QAbstractButton *> buttons_;
};

} // namespace

QWidget *BedloadGraphs::SummaryChoiceRow(QWidget *page)
{
    auto *row = new ChoiceRow(page);
    for (QRadioButton *button : {SizeBtn, KSIBtn, FIBtn})
        row->addButton(button);
    return row;
}

// Copies one role's style onto its series. The bars take colour and width percent from SeriesColor
// and Size, the line series a 1-pixel pen in SeriesColor, and the point series their marker. Zingg
// points have no line, so that role sets the marker only.
void BedloadGraphs::ApplyStyle(SeriesRole role)
{
    const SeriesStyle &style = styles_.Style(role);
    switch (role) {
    case SeriesRole::Bars: {
        ChartPanel::Bars bars = Chart->bars();
        bars.color = WinColorToQColor(style.SeriesColor);
        bars.widthPercent = style.Size;
        Chart->setBars(bars);
        break;
    }
    case SeriesRole::Cumulative:
        Series1->setPen(LinePen(style));
        Chart->setMarkerStyle(Series1, MarkerOf(style));
        break;
    case SeriesRole::Zingg: Chart->setMarkerStyle(Series5, MarkerOf(style)); break;
    case SeriesRole::Summary:
        Series6->setPen(LinePen(style));
        SumChart->setMarkerStyle(Series6, MarkerOf(style));
        break;
    }
}

// Site chart.

void BedloadGraphs::DrawZinggClassLines()
{
    // One horizontal line at y = 2/3 and one vertical at x = 2/3, each spanning the whole 0 to 1
    // range.
    Series3->replace({QPointF(0, ClassLine), QPointF(1, ClassLine)});
    Series4->replace({QPointF(ClassLine, 0), QPointF(ClassLine, 1)});
}

void BedloadGraphs::SetupChartMode(int mode)
{
    // An automatic bottom axis is left untouched here; FillSiteChart sets its ends from the data
    // after every fill.
    const ChartSetup setup = ::SetupChartMode(mode);
    Chart->chart()->setTitle(setup.title);
    Chart->setAxisTitles(setup.bottom.title, setup.left.title);
    if (!setup.bottom.automatic)
        Chart->setAxisEnds(Qt::Horizontal, setup.bottom.min, setup.bottom.max);
    Chart->setAxisEnds(Qt::Vertical, setup.left.min, setup.left.max);
    Series5->setVisible(setup.showPoints);
    Series3->setVisible(setup.showClassLines);
    Series4->setVisible(setup.showClassLines);
    // Only Zingg hides the line and bars here; for the other modes FillSiteChart decides which of
    // the two shows.
    if (mode == ChartZingg) {
        Series1->setVisible(false);
        ChartPanel::Bars bars = Chart->bars();
        bars.visible = false;
        Chart->setBars(bars);
        // The Zingg axes run from 0 to 1 and keep the chart's own labels.
        Chart->setWholeNumberLabels({});
    } else {
        Chart->setWholeNumberLabels([this](const QString &label) { return ChartGetAxisLabel(label); });
    }
    // When the policy says so, the toggles vanish in Zingg mode and reappear for any other mode;
    // Toggles() reports that state.
    if (policy_.zinggByDistance) {
        for (QAction *toggle : ModeToggles)
            toggle->setVisible(mode != ChartZingg);
    }
}

void BedloadGraphs::FillSiteChart(const TQbBaseSite *site, int mode)
{
    // Without this policy the caller must have set the mode up already, as PhiBtnClick does.
    if (policy_.setupOnEveryFill)
        SetupChartMode(mode);
    Series1->clear();
    Series5->clear();
    // The bars are copied, changed and written back at the end, so their old points are always
    // dropped, and a Zingg fill leaves them empty.
    ChartPanel::Bars bars = Chart->bars();
    bars.points.clear();
    const std::vector<ChartPoint> points = SiteChartPoints(site, mode);
    // The Zingg axes are fixed by SetupChartMode, so only the sieve modes set the bottom range
    // from the points.
    if (mode == ChartZingg) {
        Series5->append(ToPoints(points));
    } else {
        const bool distribution = mode == ChartDistribution;
        Series1->setVisible(!distribution);
        bars.visible = distribution;
        if (distribution)
            bars.points = ToPoints(points);
        else
            Series1->append(ToPoints(points));
        const auto [low, high] = AutomaticBottomRange(points, mode);
        Chart->setAxisEnds(Qt::Horizontal, low, high);
    }
    Chart->setBars(bars);
}

void BedloadGraphs::PtBtnClick(QAction *toggle)
{
    if (toggle == downToggle_)
        return;
    downToggle_ = toggle;
    // The mode comes from which toggle is down: the second one means cumulative, anything else
    // distribution.
    FillSiteChart(host_.selectedSite(), CumulativeGraphShown() ? ChartCumulative : ChartDistribution);
}

void BedloadGraphs::PhiBtnClick(QAction *toggle)
{
    if (toggle == downToggle_)
        return;
    downToggle_ = toggle;
    // The chosen mode is kept in ChartMode, so other code can redraw in it later.
    ChartMode = toggle->data().toInt();
    SetupChartMode(ChartMode);
    FillSiteChart(host_.selectedSite(), ChartMode);
}

QString BedloadGraphs::ChartGetAxisLabel(const QString &label) const
{
    // With no pan callback the labels get a default-constructed PanPhis.
    return BottomAxisLabel(policy_, label, host_.pan ? host_.pan() : PanPhis{});
}

void BedloadGraphs::Series5BeforeDrawValues(QPainter &painter, const ChartPanel::Geometry &geometry) const
{
    // The words belong only to the Zingg diagram, so they are drawn only while its points show.
    if (!Series5->isVisible())
        return;
    painter.setFont(Chart->axisX()->labelsFont());
    const QFontMetrics metrics(painter.font());
    std::vector<int> widths;
    // The widths are measured in the order ZinggWordTexts gives, which is how ZinggWordOrigins
    // takes them to place each word inside the plot.
    for (const QString &word : ZinggWordTexts())
        widths.push_back(metrics.horizontalAdvance(word));
    const QRect plot = geometry.plotArea.toRect();
    const int height = metrics.height();
    // The right and bottom edges are passed as left + width and top + height, which are one pixel
    // past QRect's right() and bottom().
    for (const ZinggWord &word : ZinggWordOrigins(plot.left(), plot.top(), plot.left() + plot.width(),
                                                  plot.top() + plot.height(), height, widths)) {
        const QRect box(word.x, word.y, metrics.horizontalAdvance(word.text), height);
        painter.fillRect(box, Qt::white);
        painter.setPen(Qt::black);
        // word.y is the top of the white box, so the baseline is one ascent lower.
        painter.drawText(QPoint(word.x, word.y + metrics.ascent()), word.text);
    }
}

bool BedloadGraphs::CumulativeGraphShown() const
{
    // Index 1 is the cumulative toggle in both programs; the size check keeps an empty list from
    // being indexed.
    return ModeToggles.size() > 1 && ModeToggles[1]->isChecked();
}

GraphToggles BedloadGraphs::Toggles() const
{
    GraphToggles state;
    // The toggles count as hidden only under zinggByDistance, where SetupChartMode hides them for
    // the Zingg diagram.
    state.hidden = policy_.zinggByDistance && !ModeToggles.first()->isVisible();
    state.distributionDown = ModeToggles[0]->isChecked();
    state.cumulativeDown = ModeToggles[1]->isChecked();
    return state;
}

// Summary.

SummaryMean BedloadGraphs::ChosenMean() const
{
    // If neither Size nor KSI is checked, the answer is Flatness, even with no button checked at
    // all.
    if (SizeBtn->isChecked())
        return SummaryMean::Size;
    return KSIBtn->isChecked() ? SummaryMean::Sphericity : SummaryMean::Flatness;
}

void BedloadGraphs::SetSummaryAxisTitle()
{
    SumChart->axisY()->setTitleText(SummaryAxisTitle(ChosenMean()));
}

void BedloadGraphs::FillSummary()
{
    // One Summary feeds both the grid and the chart, so the two always show the same sites and
    // mean.
    const Summary summary = BuildSummary(host_.sites(), ChosenMean(), policy_);
    SetSummaryAxisTitle();
    SumGrid->beginUpdate();
    // Row 0 is the heading row, so summary row r goes to grid row r + 1 and the grid gets one row
    // more than the summary has.
    SumGrid->setGridSize(int(SummaryHeadings().size()), int(summary.rows.size()) + 1);
    for (size_t r = 0; r < summary.rows.size(); ++r) {
        for (size_t c = 0; c < summary.rows[r].size(); ++c) {
            SumGrid->setCell(int(c), int(r) + 1, summary.rows[r][c]);
            SumGrid->setCellStyle(int(c), int(r) + 1, QColor(), Qt::AlignCenter);
        }
    }
    SumGrid->endUpdate();
    FillSummaryPoints(summary);
}

void BedloadGraphs::FillSummaryGraph()
{
    SetSummaryAxisTitle();
    FillSummaryPoints(BuildSummary(host_.sites(), ChosenMean(), policy_));
}

void BedloadGraphs::FillSummaryPoints(const Summary &summary)
{
    Series6->clear();
    // Axes are refitted after every fill, so the summary's range follows the chosen mean's values.
    Series6->append(ToPoints(summary.points));
    SumChart->fitAxes();
}

void BedloadGraphs::ClearSummaryGrid()
{
    // Starts at row 1 so the headings stay; the rows themselves remain, with empty cells.
    for (int row = 1; row < SumGrid->gridRowCount(); ++row) {
        for (int col = 0; col < SumGrid->columnCount(); ++col)
            SumGrid->setCell(col, row, QString());
    }
}

void BedloadGraphs::SumChartAfterDraw(QPainter &painter, const ChartPanel::Geometry &geometry) const
{
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    // One pixel above the chart's bottom edge, across its full width, drawn over the chart.
    const int y = int(geometry.bounds.bottom()) - 1;
    painter.drawLine(QPoint(int(geometry.bounds.left()), y), QPoint(int(geometry.bounds.right()), y));
}

void BedloadGraphs::Copygraph1Click()
{
    Chart->copyToClipboard();
}

void BedloadGraphs::Copysummarygraph1Click()
{
    SumChart->copyToClipboard();
}

void BedloadGraphs::AttachSummaryCopyMenu(QToolButton *copyButton)
{
    // The menu is owned by the button; InstantPopup opens it on any click, as the button has no
    // action of its own.
    auto *copyMenu = new QMenu(copyButton);
    connect(copyMenu->addAction(QStringLiteral("Copy summary graph")), &QAction::triggered, this,
            &BedloadGraphs::Copysummarygraph1Click);
    connect(copyMenu->addAction(QStringLiteral("Copy summary data")), &QAction::triggered, this,
            &BedloadGraphs::Copysummarydata1Click);
    copyButton->setMenu(copyMenu);
    copyButton->setPopupMode(QToolButton::InstantPopup);
}

void BedloadGraphs::Copysummarydata1Click()
{
    // Copies the grid, headings included as far as tabbedText gives them, as tab-separated text.
    ClipboardService::setTabbedText(SumGrid->tabbedText());
}

void BedloadGraphs::SetSkinColors(const TSkinColors &colors)
{
    const QColor background = SkinColorToQColor(colors.BackgroundColor);
    Chart->setBackgroundColor(background);
    SumChart->setBackgroundColor(background);
    SumGrid->setHeadingColor(SkinColorToQColor(colors.HeadingColor));
    // Only the selection background follows the skin; the selected text keeps the grid palette's
    // highlighted text colour.
    SumGrid->setSelectionColors(SkinColorToQColor(colors.SelectedColor),
                                SumGrid->palette().color(QPalette::HighlightedText));
}
