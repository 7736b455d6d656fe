// The flow graph on a fake window: points, curve, fit errors, statistics,
// copy, twin rendering, mouse zoom and pan, and the graph options command.
#include "rivermodel/widgets/FlowGraph.h"
#include "common/charts/ChartPanel.h"
#include "common/charts/PointMarker.h"
#include "platform/Prompter.h"
#include "platform/WinCanvas.h"
#include "rivermodel/GeogConst.h"
#include "rivermodel/SiteList.h"
#include "rivermodel/widgets/GraphProps.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgGenerator>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtTest/QtTest>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// Stands in for a flow main window: its sites, options and what it does after
// "Apply".
class FakeWindow : public FlowGraphHost {
public:
    // The list graphSites hands to the graph; tests replace it through setSites and then redraw.
    SiteList sites;
    TCalcOptions calc;
    TGraphOptions graph;
    // Counts graphOptionsApplied calls, one per accepted graph options dialog.
    int applied = 0;
    // Must be set before graphOptionsApplied runs, because that method redraws through it; init
    // sets it right after building the graph.
    FlowGraph *flow = nullptr;

    const SiteList &graphSites() const override { return sites; }
    const TCalcOptions &graphCalcOptions() const override { return calc; }
    TGraphOptions &windowGraphOptions() override { return graph; }
    // Redraws at once, so after OK the chart already shows the new options.
    void graphOptionsApplied() override
    {
        ++applied;
        flow->DrawGraph();
    }

    void setSites(const std::vector<std::pair<float, float>> &distanceAndWidth)
    {
        // Clears first, so each call replaces the whole site list; an empty vector leaves no sites
        // at all.
        sites.clear();
        for (const auto &[distance, width] : distanceAndWidth) {
            auto site = std::make_unique<TRiverSite>();
            site->DistanceDownstream = distance;
            site->Width = width;
            sites.append(QString(), std::move(site));
        }
        // Renumbered once, after all appends, as the statistics tests' SitesOf helper also does.
        sites.renumber();
    }
};

// Distance downstream and width per site.
using SiteValues = std::vector<std::pair<float, float>>;

// The same pairs as FieldX and FieldY in the curve fit test. Their two-term R, 0.9735224, is the
// 0.97 that the correlation label shows.
const SiteValues SixSites{{0.5f, 0.21f}, {1.5f, 0.35f}, {3, 0.52f}, {4.5f, 0.61f}, {6, 0.70f}, {8, 0.78f}};

// Reference image for the chart's marker. PointMarker draws through a 96-dpi canvas onto a
// transparent square of side 2r + 1, with r also passed as the position. The result can then be
// compared pixel for pixel with MarkerImage.
QImage DrawnMarker(int style, int r, const QColor &color)
{
    QImage image(2 * r + 1, 2 * r + 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PainterCanvas canvas(painter, 96, 96);
    PointMarker(canvas, style, r, r, r, color);
    return image;
}

void SendMouse(QWidget *target, QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::MouseButtons held)
{
    // Delivered with sendEvent, so the widget has handled the event when the call returns and no
    // event loop turn is needed. The global position comes from the target's own mapping.
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void Drag(QWidget *target, Qt::MouseButton button, QPoint from, QPoint to)
{
    // Press, two moves through the midpoint to the end, then release. The moves name no button but
    // report it held, and the release reports nothing held, as real mouse events do.
    SendMouse(target, QEvent::MouseButtonPress, button, from, button);
    SendMouse(target, QEvent::MouseMove, Qt::NoButton, (from + to) / 2, button);
    SendMouse(target, QEvent::MouseMove, Qt::NoButton, to, button);
    SendMouse(target, QEvent::MouseButtonRelease, button, to, Qt::NoButton);
}

} // namespace

class FlowGraphTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pointsFollowTheSitesAndOptions();
    void curveAndCorrelation();
    void fitErrorStillRefreshesTheStatistics();
    void statisticsGrid();
    void nonNumbersTakeNoRank_data();
    void nonNumbersTakeNoRank();
    void copyPutsVectorAndPictureOnWhite();
    void twinIsVectorOnly();
    void mouseZoomsAndPans();
    void graphOptionsCommand();
    void correlationReadsUnderTheChartWithLines();
    void screenshots();

private:
    // Parent of the FlowGraph, which flow_ points to without owning it.
    std::unique_ptr<QWidget> owner_;
    std::unique_ptr<FakeWindow> window_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    FlowGraph *flow_ = nullptr;
};

void FlowGraphTest::init()
{
    // C locale so numbers format with a point, as texts such as "0.97" and "2.00" expect.
    QLocale::setDefault(QLocale::c());
    prompter_ = std::make_unique<ScriptedPrompter>();
    owner_ = std::make_unique<QWidget>();
    window_ = std::make_unique<FakeWindow>();
    window_->graph.XQuantity = 0;
    window_->graph.YQuantity = 7;
    window_->graph.PointStyle = psDiamond;
    window_->graph.PointSize = 10;
    window_->graph.PointColor = 0x0000FF; // red, as $00BBGGRR
    window_->setSites(SixSites);
    // Built on the fake window's sites and options; with owner_ as its parent, it is deleted along
    // with owner_.
    flow_ = new FlowGraph(*window_, owner_.get());
    window_->flow = flow_;
    // The 400 is the grid width that statisticsGrid's first column-width check works from.
    flow_->SetupStatGrid(400, QApplication::font());
}

void FlowGraphTest::cleanup()
{
    // owner_ goes first: it takes the FlowGraph with it before the window the graph was built on
    // goes away.
    owner_.reset();
    window_.reset();
    prompter_.reset();
}

void FlowGraphTest::pointsFollowTheSitesAndOptions()
{
    flow_->DrawGraph();
    QCOMPARE(flow_->Series1->count(), 6);
    QCOMPARE(flow_->Series1->at(5), QPointF(8, double(0.78f)));
    QCOMPARE(flow_->Chart->axisX()->titleText(), ParameterCaption(0));
    QCOMPARE(flow_->Chart->axisY()->titleText(), ParameterCaption(7));
    using Ends = std::pair<double, double>;
    QCOMPARE(flow_->Chart->axisEnds(Qt::Horizontal), Ends(0, 10)); // the ticks beyond 8 and 0.78
    QCOMPARE(flow_->Chart->axisEnds(Qt::Vertical), Ends(0, 1));
    const ChartPanel::MarkerStyle marker = flow_->Chart->markerStyle(flow_->Series1);
    QCOMPARE(marker.style, int(psDiamond));
    QCOMPARE(marker.size, 10);
    // Both images are converted to one format, so the comparison looks at pixels only.
    QCOMPARE(MarkerImage(marker).convertToFormat(QImage::Format_ARGB32),
             DrawnMarker(psDiamond, 10, Qt::red).convertToFormat(QImage::Format_ARGB32));
    // ShowLines is not set in init, so there is no curve and no correlation.
    QVERIFY(flow_->Series2->points().isEmpty());
    QVERIFY(flow_->CorrLabel->isHidden());

    // No sites: axes up to 1, nothing plotted.
    window_->setSites({});
    flow_->DrawGraph();
    QCOMPARE(flow_->Series1->count(), 0);
    QCOMPARE(flow_->Chart->axisEnds(Qt::Horizontal), Ends(0, 1));
    QCOMPARE(flow_->Chart->axisEnds(Qt::Vertical), Ends(0, 1));
}

void FlowGraphTest::curveAndCorrelation()
{
    window_->graph.ShowLines = 1;
    window_->graph.Terms = 2;
    flow_->DrawGraph();
    // The curve is evaluated at the data x values, one point per site.
    QCOMPARE(flow_->Series2->count(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(flow_->Series2->at(i).x(), flow_->Series1->at(i).x());
    QCOMPARE(flow_->CorrLabel->text(), QStringLiteral("Best fit line correlation 0.97"));
    QVERIFY(!flow_->CorrLabel->isHidden());
    // A good fit raises no prompt.
    QVERIFY(prompter_->asked().empty());

    // Fewer than two sites: no curve and no correlation left over.
    window_->setSites({{2, 0.3f}});
    flow_->DrawGraph();
    QVERIFY(flow_->Series2->points().isEmpty());
    QVERIFY(flow_->CorrLabel->text().isEmpty());
}

void FlowGraphTest::fitErrorStillRefreshesTheStatistics()
{
    window_->graph.ShowLines = 1;
    window_->graph.Terms = 2;
    flow_->DrawGraph();
    // Three sites at one x make the fit's normal matrix singular, as in the AllAtOneX fit case.
    // The error is shown once, as an error prompt.
    window_->setSites({{2, 0.3f}, {2, 0.4f}, {2, 0.5f}});
    flow_->DrawGraph();
    QCOMPARE(prompter_->texts(), QStringList{QStringLiteral("Error in GaussJordan: matrix is singular")});
    QCOMPARE(int(prompter_->asked()[0].type), int(MsgType::Error));
    QVERIFY(flow_->Series2->points().isEmpty());
    QVERIFY(flow_->CorrLabel->text().isEmpty());
    QCOMPARE(flow_->Series1->count(), 3);
    // Rows are the heading, one per site and the Spearman row: 3 + 2 = 5. cells takes the column
    // first, so (1, 3) is the third site's x.
    QCOMPARE(flow_->StatGrid->rowCount(), 5);
    QCOMPARE(flow_->StatGrid->cells(1, 3), QStringLiteral("2.00"));
    QCOMPARE(flow_->StatGrid->cells(2, 3), QStringLiteral("0.50"));
    QCOMPARE(flow_->StatGrid->cells(1, 4), QStringLiteral("Spearman's rank"));
}

void FlowGraphTest::statisticsGrid()
{
    flow_->DrawGraph();
    DataGrid *grid = flow_->StatGrid;
    QCOMPARE(grid->columnCount(), 5);
    // One heading row, six site rows and the Spearman row.
    QCOMPARE(grid->rowCount(), 8);
    const QStringList heading{"Site", ParameterCaption(0), ParameterCaption(7), "Rank 1", "Rank 2"};
    for (int col = 0; col < 5; ++col)
        QCOMPARE(grid->cells(col, 0), heading[col]);
    // The smallest x and the smallest width both rank 6 of 6, because the largest value ranks
    // first.
    const QStringList first{"1", "0.50", "0.21", "6.00", "6.00"};
    for (int col = 0; col < 5; ++col)
        QCOMPARE(grid->cells(col, 1), first[col]);
    QCOMPARE(grid->cells(1, 7), QStringLiteral("Spearman's rank"));
    QCOMPARE(grid->cells(2, 7), QStringLiteral("1.00"));
    QCOMPARE(grid->cells(0, 7), QString());
    // The site column and the heading row are fixed; value cells are not.
    QVERIFY(grid->isFixed(0, 3) && grid->isFixed(2, 0) && !grid->isFixed(1, 1));
    QCOMPARE(grid->rowHeight(2), 20);

    const QFontMetrics metrics(QApplication::font());
    QCOMPARE(grid->rowHeight(0), 3 * metrics.height());
    // Each fixed column gets its caption plus one 'm'. Each quantity column gets at least the
    // Spearman caption with an 'm' on either side. With the 400 from init, column 1 is max(least,
    // (400 - fixedWidths - 40) / 2).
    const int fixedWidths = metrics.horizontalAdvance("Sitem") + metrics.horizontalAdvance("Rank 1m")
        + metrics.horizontalAdvance("Rank 2m");
    const int least = metrics.horizontalAdvance("mSpearman's rankm");
    QCOMPARE(grid->columnWidth(1), std::max(least, (400 - fixedWidths - 40) / 2));
    // Shown, the quantity columns share the grid's own width, whenever it changes.
    grid->show();
    owner_->show();
    for (int width : {700, 1100}) {
        grid->resize(width, 300);
        QCOMPARE(grid->columnWidth(1), std::max(least, (width - fixedWidths - 40) / 2));
        QCOMPARE(grid->columnWidth(2), grid->columnWidth(1));
    }
    // Too narrow for both at the caption's width: the value column gives
    // way, and the rank columns stay whole where the room allows it.
    const int narrow = fixedWidths + 40 + least + least / 2;
    grid->resize(narrow, 300);
    QCOMPARE(grid->columnWidth(1), least);
    QCOMPARE(grid->columnWidth(2), least / 2);
    int total = 0;
    for (int col = 0; col < 5; ++col)
        total += grid->columnWidth(col);
    // However the width is split, the columns together never use more than the grid width less 40.
    QVERIFY(total <= narrow - 40);

    // The owner drawing: heading colour in fixed cells, pale yellow last row.
    flow_->SetColors(GetSkinColors(1));
    grid->resize(500, 300);
    const QImage shot = grid->grab().toImage();
    // Samples a pixel three in from the cell's top-left corner. It is mapped from viewport to grid
    // coordinates because grab covers the whole grid.
    const auto pixelAt = [&](int col, int row) {
        const QRect cell(grid->columnViewportPosition(col), grid->rowViewportPosition(row), grid->columnWidth(col),
                         grid->rowHeight(row));
        return shot.pixelColor(grid->viewport()->mapTo(grid, cell.topLeft() + QPoint(3, 3)));
    };
    QCOMPARE(pixelAt(0, 2), SkinColorToQColor(GetSkinColors(1).HeadingColor));
    // Row 7 is the Spearman row.
    QCOMPARE(pixelAt(3, 7), QColor(255, 255, 224));
}

void FlowGraphTest::nonNumbersTakeNoRank_data()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::addColumn<SiteValues>("sites");
    QTest::addColumn<QStringList>("ranks"); // "rank 1/rank 2" per site
    QTest::addColumn<QString>("rho");
    // An empty rank pair reads "/", and an empty rho means no coefficient.
    QTest::newRow("all NaN") << SiteValues{{nan, nan}, {nan, nan}, {nan, nan}} << QStringList{"/", "/", "/"} << "";
    QTest::newRow("width NaN") << SiteValues{{1, nan}, {2, nan}, {3, nan}} << QStringList{"/", "/", "/"} << "";
    // The other four are ranked among themselves: d = (1, -1, 1, -1).
    QTest::newRow("one site NaN among five")
        << SiteValues{{1, 2}, {2, 1}, {nan, 3}, {4, 5}, {5, 4}}
        << QStringList{"4.00/3.00", "3.00/4.00", "/", "2.00/1.00", "1.00/2.00"} << "0.60";
    // Only the third site has both values finite, so it ranks 1 of 1, and a single site leaves no
    // coefficient.
    QTest::newRow("infinite") << SiteValues{{-inf, 2}, {2, inf}, {3, 1}} << QStringList{"/", "/", "1.00/1.00"} << "";
}

void FlowGraphTest::nonNumbersTakeNoRank()
{
    QFETCH(SiteValues, sites);
    QFETCH(QStringList, ranks);
    QFETCH(QString, rho);
    window_->setSites(sites);
    flow_->DrawGraph();
    const DataGrid *grid = flow_->StatGrid;
    const int n = int(sites.size());
    // The heading and Spearman rows add two to the site count.
    QCOMPARE(grid->rowCount(), n + 2);
    for (int row = 1; row <= n; ++row)
        QCOMPARE(grid->cells(3, row) + "/" + grid->cells(4, row), ranks[row - 1]);
    QCOMPARE(grid->cells(1, n + 1), QStringLiteral("Spearman's rank"));
    QCOMPARE(grid->cells(2, n + 1), rho);
}

void FlowGraphTest::copyPutsVectorAndPictureOnWhite()
{
    // This skin's background is not white, so the white copy can be told apart from the screen.
    flow_->SetColors(GetSkinColors(2));
    flow_->DrawGraph();
    flow_->Chart->resize(500, 360);
    const QColor before = flow_->Chart->backgroundColor();
    QVERIFY(before != QColor(Qt::white));
    flow_->CopyGraphAction->trigger();

    const QMimeData *mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QVERIFY(mime->hasFormat("image/svg+xml"));
    QVERIFY(mime->hasImage());
    const QImage image = qvariant_cast<QImage>(mime->imageData());
    // The picture takes the chart's own size.
    QCOMPARE(image.size(), QSize(500, 360));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    const QString svg = QString::fromUtf8(mime->data("image/svg+xml"));
    // Captions are searched for HTML-escaped, because SVG text escapes them.
    QVERIFY(svg.contains(ParameterCaption(0).toHtmlEscaped()));
    QVERIFY(svg.contains(ParameterCaption(7).toHtmlEscaped()));
    // The copy paints on white but puts the chart's background back afterwards.
    QCOMPARE(flow_->Chart->backgroundColor(), before);
}

void FlowGraphTest::twinIsVectorOnly()
{
    window_->graph.ShowLines = 1;
    flow_->DrawGraph();
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(640, 480));
    generator.setViewBox(QRect(0, 0, 640, 480));
    {
        // The painter is scoped so that it ends, and the SVG is complete, before the buffer is
        // read.
        QPainter painter(&generator);
        flow_->Chart->renderTwin(painter, QRectF(0, 0, 640, 480), Qt::white);
    }
    const QString text = QString::fromUtf8(svg);
    QVERIFY(text.contains(ParameterCaption(0).toHtmlEscaped()));
    QVERIFY(text.contains(ParameterCaption(7).toHtmlEscaped()));
    // No raster image in the twin: markers are drawn as vector shapes.
    QVERIFY(!text.contains("<image"));
    // The six diamonds are vector paths of four corners.
    const QRegularExpression diamond(QStringLiteral("<path[^>]* d=\"M[-0-9.]+,[-0-9.]+( L[-0-9.]+,[-0-9.]+){4}\""));
    // The pattern wants a move, exactly four line segments and then the end of the d attribute;
    // each of the six sites must give one such path.
    QCOMPARE(text.count(diamond), 6);
}

void FlowGraphTest::mouseZoomsAndPans()
{
    flow_->DrawGraph();
    ChartPanel *chart = flow_->Chart;
    // The chart fills its area while the correlation is hidden.
    flow_->ChartArea->setGeometry(0, 0, 600, 400);
    flow_->ChartArea->show();
    chart->show();
    owner_->resize(600, 400);
    owner_->show();
    // Mapping mouse positions needs the window on screen with its final geometry.
    QVERIFY(QTest::qWaitForWindowExposed(owner_.get()));
    QWidget *viewport = chart->viewport();
    const QRectF area = chart->chart()->plotArea();
    // From a quarter to a half of the plot area, down and to the right. The values under both
    // points are read before the drag changes the axes.
    const QPoint from = chart->mapFromScene(area.topLeft() + QPointF(area.width() / 4, area.height() / 4));
    const QPoint to = chart->mapFromScene(area.topLeft() + QPointF(area.width() / 2, area.height() / 2));
    const QPointF valueFrom = chart->chart()->mapToValue(chart->mapToScene(from));
    const QPointF valueTo = chart->chart()->mapToValue(chart->mapToScene(to));

    Drag(viewport, Qt::LeftButton, from, to);
    QValueAxis *x = chart->axisX();
    QValueAxis *y = chart->axisY();
    QVERIFY(qAbs(x->min() - valueFrom.x()) < 0.05);
    QVERIFY(qAbs(x->max() - valueTo.x()) < 0.05);
    // Screen y grows downward, so the upper start point gives the new y maximum and the lower end
    // point gives the minimum.
    QVERIFY(qAbs(y->max() - valueFrom.y()) < 0.01);
    QVERIFY(qAbs(y->min() - valueTo.y()) < 0.01);

    using Ends = std::pair<double, double>;
    const auto [zoomFrom, zoomTo] = chart->axisEnds(Qt::Horizontal); // the zoom, as chosen
    // axisEnds reports the zoom as chosen, which here equals the axes shown.
    QVERIFY(qAbs(zoomFrom - x->min()) < 1e-9 && qAbs(zoomTo - x->max()) < 1e-9);

    // Dragging back, up and to the left, resets the view to the full ends.
    Drag(viewport, Qt::LeftButton, to, from);
    QCOMPARE(chart->axisEnds(Qt::Horizontal), Ends(0, 10));
    QCOMPARE(chart->axisEnds(Qt::Vertical), Ends(0, 1));
    // With a margin beyond each end, less than half a tick.
    QVERIFY(x->min() < 0 && x->min() > -x->tickInterval() / 2);
    QVERIFY(y->max() > 1 && y->max() < 1 + y->tickInterval() / 2);

    // Spans are kept to compare after the pan.
    const double spanX = x->max() - x->min();
    const double spanY = y->max() - y->min();
    const QPointF lowest(x->min(), y->min());
    // A right-button drag of 60 right and 40 up pans: both minima fall while the spans stay as
    // they were.
    Drag(viewport, Qt::RightButton, to, to + QPoint(60, -40));
    QVERIFY(x->min() < lowest.x() - 0.1);
    QVERIFY(qAbs((x->max() - x->min()) - spanX) < 1e-9);
    QVERIFY(y->min() < lowest.y() - 0.01);
    QVERIFY(qAbs((y->max() - y->min()) - spanY) < 1e-6);
}

void FlowGraphTest::graphOptionsCommand()
{
    flow_->DrawGraph();
    bool seen = false;
    // singleShot(0) runs inside the modal dialog's own event loop, which trigger starts and which
    // blocks until the dialog closes. QVERIFY here returns only from the lambda, so seen records
    // that the dialog was found.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<rivermodel::TGPropFrm *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        seen = true;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Graph properties"));
        QCOMPARE(dialog->TitleEdit->text(), QString());
        dialog->TitleEdit->setText(QStringLiteral("Widths downstream"));
        dialog->LineChk->setChecked(true);
        dialog->OKBtn->click();
    });
    flow_->GraphOptionsAction->trigger();
    QVERIFY(seen);
    // OK calls graphOptionsApplied once, which redrew with the new title and lines.
    QCOMPARE(window_->applied, 1);
    QCOMPARE(flow_->Chart->titleFirstLine(), QStringLiteral("Widths downstream"));
    QCOMPARE(window_->graph.ShowLines, uint8_t(1));
    QCOMPARE(flow_->Series2->count(), 6);

    // Cancel changes nothing.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<rivermodel::TGPropFrm *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->TitleEdit->setText(QStringLiteral("Other"));
        dialog->CancelBtn->click();
    });
    // Opens the same properties dialog. After Cancel, applied stays 1 and the title is unchanged.
    flow_->Graphtype1Click();
    QCOMPARE(window_->applied, 1);
    QCOMPARE(flow_->Chart->titleFirstLine(), QStringLiteral("Widths downstream"));
}

void FlowGraphTest::correlationReadsUnderTheChartWithLines()
{
    auto *toolbar = new QToolBar(owner_.get());
    // Adds two actions to the toolbar, the second being Copy Graph.
    flow_->AddToToolbar(toolbar);
    toolbar->resize(600, 40);
    flow_->ChartArea->setGeometry(0, 40, 600, 400);
    flow_->ChartArea->show();
    owner_->resize(600, 440);
    owner_->show();
    QCOMPARE(toolbar->actions().size(), 2);
    QCOMPARE(toolbar->actions()[1]->toolTip(), QStringLiteral("Copy Graph"));
    // The correlation reads under the chart, not in the toolbar.
    QCOMPARE(flow_->CorrLabel->parentWidget(), flow_->ChartArea);
    window_->graph.ShowLines = 1;
    flow_->DrawGraph();
    // QTRY_VERIFY keeps the event loop running and polls until the label shows or the timeout
    // passes.
    QTRY_VERIFY(flow_->CorrLabel->isVisible());
    QVERIFY(!flow_->CorrLabel->text().isEmpty());
    window_->graph.ShowLines = 0;
    flow_->DrawGraph();
    QTRY_VERIFY(!flow_->CorrLabel->isVisible());
}

// With TIDEMARK_SHOT_DIR set, the Graph and Statistics views as PNG files to
// look at. With TIDEMARK_HOLD_CLIPBOARD_MS as well, the graph is copied and the
// test keeps the clipboard that long, for a look with xclip under a real X
// server.
void FlowGraphTest::screenshots()
{
    const QString dir = qEnvironmentVariable("TIDEMARK_SHOT_DIR");
    if (dir.isEmpty())
        QSKIP("TIDEMARK_SHOT_DIR not set");
    window_->graph.ShowLines = 1;
    // Three terms draw a quadratic curve.
    window_->graph.Terms = 3;
    flow_->SetColors(GetSkinColors(1));
    flow_->DrawGraph();
    flow_->Chart->resize(640, 480);
    QVERIFY(flow_->Chart->grab().save(dir + "/flowgraph.png"));
    flow_->StatGrid->resize(520, 260);
    QVERIFY(flow_->StatGrid->grab().save(dir + "/statgrid.png"));
    // The twin draws onto a white-filled image of the chart's size.
    QImage twin(640, 480, QImage::Format_ARGB32);
    twin.fill(Qt::white);
    QPainter painter(&twin);
    flow_->Chart->renderTwin(painter, QRectF(0, 0, 640, 480), Qt::white);
    QVERIFY(twin.save(dir + "/flowgraph-twin.png"));

    const int holdMs = qEnvironmentVariableIntValue("TIDEMARK_HOLD_CLIPBOARD_MS");
    if (holdMs > 0) {
        // Copies to the clipboard, then keeps the process alive for holdMs milliseconds so the
        // clipboard data stays available.
        flow_->acCopyGraphExecute();
        QTest::qWait(holdMs);
    }
}

QTEST_MAIN(FlowGraphTest)
#include "FlowGraphTest.moc"
