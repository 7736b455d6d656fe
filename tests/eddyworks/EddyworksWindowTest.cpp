/*
 * Drives a real Eddyworks main window under QtTest, building a fresh window for each test through
 * start(). start() fixes the screen width, points content lookup at a program folder, gives the
 * window in-memory settings, and records picture requests instead of showing them. Tests act
 * through menus, toolbars, mouse events and direct calls, then read back widget state, map pixels
 * and the recorded picture calls. cleanup() clears the global screen-width source and random clock
 * after every test, so a value set by one test never reaches the next. The modal graph options
 * dialog is answered by a helper queued from focus changes.
 */
#include "eddyworks/GeogMain.h"
#include "rivermodel/widgets/FlowSitesPage.h"

#include "common/info/HelpWindow.h"
#include "common/info/InfoViewer.h"
#include "common/info/InformationPage.h"

#include "common/charts/ChartPanel.h"
#include "common/controls/SiteListBox.h"
#include "common/frame/ScreenWidth.h"
#include "common/info/MapStrip.h"
#include "common/media/PictureHost.h"
#include "common/skins/ProgramSkins.h"
#include "platform/BinStream.h"
#include "platform/ContentPaths.h"
#include "platform/Numeric.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "platform/SettingsStore.h"
#include "rivermodel/GeogConst.h"
#include "rivermodel/widgets/GraphProps.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

// The two widths either side of the layout switch. The rows of layoutFollowsTheScreenWidth show
// that 800 gives the small layout and 801 the large one.
constexpr int LargeScreen = 801;
constexpr int SmallScreen = 800;

// The built program folder. initTestCase refuses to run when its home page is absent.
QString builtProgramFolder()
{
    return QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Eddyworks");
}

// One recorded ShowPicture request: the file path, the photograph number and whether a season bar
// was asked for.
struct PictureCall {
    QString file;
    int number;
    bool seasonBar;
};

// A started window on a screen of the given width, with settings of its own
// and the photographs it would show recorded.
struct Started {
    std::unique_ptr<TGMainFrm> window;
    std::vector<PictureCall> pictures;
};

// The screen width and the program folder are global settings. They are set before the window is
// built, so they are in place for its construction and for FormCreate.
std::unique_ptr<Started> start(int screenWidth, const QString &programFolder = builtProgramFolder())
{
    SetScreenWidthSource([screenWidth] { return screenWidth; });
    ContentPaths::setProgramFolder(programFolder);
    auto started = std::make_unique<Started>();
    started->window = std::make_unique<TGMainFrm>();
    started->window->UseSettingsStore(std::make_unique<MemorySettingsStore>());
    // The lambda captures a raw pointer to Started. That pointer stays valid only because Started
    // lives on the heap and the caller owns it together with the window. A Started returned by
    // value would move, and the captured pointer would be left dangling.
    Started *s = started.get();
    // ShowPicture is replaced before FormCreate runs, so any photograph requested during startup
    // is recorded too.
    started->window->ShowPicture = [s](const QString &file, int number, bool seasonBar) {
        s->pictures.push_back({file, number, seasonBar});
    };
    started->window->FormCreate({QStringLiteral("eddyworks")});
    return started;
}

// Building a QColor from a QRgb sets alpha to opaque, so comparisons against Qt::black and the
// other colours ignore the image's alpha.
QColor pixel(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

const QColor Grey(128, 128, 128);

// Answers the graph options dialog each time it opens, while connected.
QMetaObject::Connection answerGraphOptions(std::function<void(rivermodel::TGPropFrm &)> answer)
{
    return QObject::connect(qApp, &QApplication::focusChanged, qApp, [answer](QWidget *, QWidget *) {
        auto *dialog = qobject_cast<rivermodel::TGPropFrm *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible() && !dialog->property("answered").toBool()) {
            dialog->setProperty("answered", true);
            QMetaObject::invokeMethod(
                dialog, [dialog, answer] { answer(*dialog); }, Qt::QueuedConnection);
        }
    });
}

// The black run along row y through x, as [first, last].
std::pair<int, int> blackRun(const QImage &map, int y, int x)
{
    // Grows the run both ways while the neighbour is pure black, stopping at the image edges. The
    // start pixel itself is not checked, so a run around a non-black x still returns at least {x,
    // x}.
    int first = x;
    int last = x;
    while (first > 0 && pixel(map, first - 1, y) == QColor(Qt::black))
        --first;
    while (last < map.width() - 1 && pixel(map, last + 1, y) == QColor(Qt::black))
        ++last;
    return {first, last};
}

// Finds a menu item by its integer data tag. Separators are skipped because their data would read
// as 0 and be mistaken for tag 0. It returns nullptr when no item matches, and callers dereference
// the result directly.
QAction *itemTagged(QMenu *menu, int tag)
{
    for (QAction *item : menu->actions()) {
        if (!item->isSeparator() && item->data().toInt() == tag)
            return item;
    }
    return nullptr;
}

// Emitting aboutToShow first lets the menu refresh its ticks, as it does when opened. The result
// lists the ticked items' tags in menu order.
QList<int> tickedTags(QMenu *menu)
{
    emit menu->aboutToShow();
    QList<int> tags;
    for (QAction *item : menu->actions()) {
        if (item->isChecked())
            tags << item->data().toInt();
    }
    return tags;
}

// Sends the press straight to the map widget at row 20, with no window system in between. button
// is the button that changed, and buttons are all the buttons held.
void pressMap(MapStripWidget *map, int x, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 20), map->mapToGlobal(QPointF(x, 20)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(map, &press);
}

} // namespace

class EddyworksWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode keeps QStandardPaths away from the user's real folders. The C locale makes
    // read-outs such as "0.00" use a decimal point.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale::c());
        QVERIFY2(QFileInfo::exists(builtProgramFolder() + "/HTML/Ew_Index.htm"), "the program folder is built");
    }

    void cleanup()
    {
        SetScreenWidthSource({});
        Rng().setClock({});
    }

    // Checks the state of a fresh window: untitled, plan view, home page, float stopped, and a
    // zoom menu of ten items from x1 to x10.
    void startsUntitledInPlanViewOnItsHomePage()
    {
        const auto s = start(LargeScreen);
        TGMainFrm &w = *s->window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Eddyworks - untitled"));
        QCOMPARE(w.InfoPage->PageName(), QStringLiteral("Ew_Index.htm"));
        QCOMPARE(w.RightPC->currentWidget(), w.HTMLTab);
        QVERIFY(w.SectTBar->isHidden());
        QVERIFY(!w.PlanTBar->isHidden());
        QVERIFY(!w.BallPosHsb->isHidden());
        QCOMPARE(w.DragIndex, -1);
        QVERIFY(w.FloatStopped);
        QVERIFY(w.Study.EditBuffer);
        QVERIFY(w.GraphDialogPending);
        QCOMPARE(w.River->View, 0);
        QCOMPARE(w.River->Zoom, 1);
        QCOMPARE(w.River->Season, 3);
        QCOMPARE(w.ColorSet.HeadingColor, clBtnFace);
        QCOMPARE(w.ZoomCursor.hotSpot(), QPoint(12, 12));
        QCOMPARE(w.ZoomPUM->actions().size(), 10);
        QCOMPARE(w.ZoomPUM->actions().first()->text(), QStringLiteral("x1"));
        QCOMPARE(w.ZoomPUM->actions().last()->text(), QStringLiteral("x10"));
        QCOMPARE(w.Xst->text(), QStringLiteral("0.00"));
        QCOMPARE(w.TimeST->text(), QStringLiteral("0.00"));
    }

    // Serialises the default graph options and compares the exact bytes, so any change in field
    // order or in a default value shows here.
    void graphOptionsStartAsDistanceAgainstVelocity()
    {
        const auto s = start(LargeScreen);
        BinWriter writer;
        WriteGraphOptions(writer, s->window->Study.GraphOptions);
        QCOMPARE(writer.data().toHex(' '), QByteArray("00 03 01 00 03 00 00 00 00 00 00 00 00 00 00 00 02 00 00 00"));
    }

    // The cross-section toolbar shows both read-outs without an overflow
    // button: on the small screen on a second row that shows and hides with
    // it, and the Results page wraps its commands too. (The Results page's own
    // test fits its toolbar at other widths.)
    void sectionToolbarShowsBothReadOuts_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("small") << SmallScreen;
        QTest::newRow("large") << LargeScreen;
    }
    void sectionToolbarShowsBothReadOuts()
    {
        QFETCH(int, screen);
        const auto s = start(screen);
        TGMainFrm &w = *s->window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.ShowViewToolbars(1);
        w.RightPC->setCurrentWidget(w.GridTab);
        QApplication::processEvents();
        const bool small = screen == SmallScreen;
        // Only the small screen builds the second row, SectReadTBar; on the large screen it stays
        // null. On the small screen the Sites page's two toolbars are checked as well.
        QCOMPARE(w.SectReadTBar != nullptr, small);
        std::vector<QToolBar *> toolbars{w.SectTBar};
        if (small)
            toolbars.insert(toolbars.end(), {w.SectReadTBar, w.SitesPage->SitesTBar, w.SitesPage->SitesTBar2});
        for (QToolBar *toolbar : toolbars) {
            QVERIFY(toolbar && toolbar->isVisible());
            // Qt shows this extension button when a toolbar's actions do not fit. Each action's
            // widget must also be visible and lie inside its toolbar.
            const auto *overflow = toolbar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
            QVERIFY(!overflow || !overflow->isVisible());
            for (QAction *action : toolbar->actions()) {
                if (action->isSeparator())
                    continue;
                QWidget *shown = toolbar->widgetForAction(action);
                QVERIFY2(shown && shown->isVisible(), qPrintable(action->text()));
                QVERIFY2(toolbar->rect().contains(shown->geometry()), qPrintable(action->text()));
            }
        }
        QVERIFY(w.Xst->isVisible() && w.Yst->isVisible());
        // Back to the plan view: both rows of the section toolbar go.
        w.ShowViewToolbars(0);
        QVERIFY(w.SectTBar->isHidden());
        QVERIFY(!w.SectReadTBar || w.SectReadTBar->isHidden());
        QVERIFY(!w.Xst->isVisible());
    }

    void layoutFollowsTheScreenWidth_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("panel");
        QTest::addColumn<QSize>("map");
        QTest::addColumn<int>("trackMax");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("modelPosition");
        QTest::newRow("801 large") << LargeScreen << 540 << QSize(520, 100) << 500 << QSize(520, 420) << 313;
        QTest::newRow("800 small") << SmallScreen << 430 << QSize(420, 80) << 400 << QSize(420, 345) << 200;
    }

    // The rows give each layout's panel, map, track maximum, picture size and starting model
    // position. The track starts at its middle, 250 of 500 or 200 of 400.
    void layoutFollowsTheScreenWidth()
    {
        QFETCH(int, screen);
        QFETCH(int, panel);
        QFETCH(QSize, map);
        QFETCH(int, trackMax);
        QFETCH(QSize, picture);
        QFETCH(int, modelPosition);
        const auto s = start(screen);
        TGMainFrm &w = *s->window;
        QCOMPARE(w.LeftPanel->width(), panel);
        QCOMPARE(w.MapPic->size(), map);
        QCOMPARE(w.MapPic->picture().size(), map);
        QCOMPARE(w.RiverPosTB->maximum(), trackMax);
        QCOMPARE(w.RiverPosTB->value(), trackMax / 2);
        QCOMPARE(w.RiverPosTB->width(), panel);
        QCOMPARE(w.BallPosHsb->minimum(), 10);
        QCOMPARE(w.BallPosHsb->maximum(), trackMax);
        QCOMPARE(w.BallPosHsb->pageStep(), 0);
        QCOMPARE(w.BallPosHsb->width(), picture.width());
        QCOMPARE(w.RiverPic->size(), picture);
        QCOMPARE(w.River->ViewWidth, picture.width());
        QCOMPARE(w.River->SitePosition, modelPosition);
        // The river draws itself once the window shows.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.RiverPic->image().size(), picture);
        // The middle of the track is halfway along the 10 km reach.
        QCOMPARE(w.DistanceDownstream(), 5.0f);
        // Every track position comes back from its distance.
        for (int p : {0, 1, 2, trackMax / 3, trackMax - 1, trackMax}) {
            w.RiverPosTB->setValue(p);
            QCOMPARE(w.DistanceToPosition(w.DistanceDownstream()), p);
            QCOMPARE(w.River->SitePosition, MulDiv(p, w.River->MaxPosition, 400));
        }
    }

    void mapShowsMarkerAndDistanceBox_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("km");
        QTest::newRow("large start") << LargeScreen << 0 << QStringLiteral("0.00");
        QTest::newRow("large middle") << LargeScreen << 250 << QStringLiteral("5.00");
        QTest::newRow("large end") << LargeScreen << 500 << QStringLiteral("10.00");
        QTest::newRow("small start") << SmallScreen << 0 << QStringLiteral("0.00");
        QTest::newRow("small middle") << SmallScreen << 200 << QStringLiteral("5.00");
        QTest::newRow("small end") << SmallScreen << 400 << QStringLiteral("10.00");
    }

    void mapShowsMarkerAndDistanceBox()
    {
        QFETCH(int, screen);
        QFETCH(int, position);
        QFETCH(QString, km);
        const auto s = start(screen);
        TGMainFrm &w = *s->window;
        w.RiverPosTB->setValue(position);
        QCOMPARE(MapLabelText(w.DistanceDownstream()), " Distance downstream " + km + " km ");
        const QImage &map = w.MapPic->image();
        const int width = map.width();
        const int h = map.height() / 2;
        // The triangle: red inside, its black outline along the base, apex at (P, H div 2).
        const int inside = qBound(1, position, width - 2);
        QCOMPARE(pixel(map, inside, h + 7), QColor(Qt::red));
        QCOMPARE(pixel(map, inside, h + 10), QColor(Qt::black));
        // The box's top edge at H div 2 + 12, centred on the marker but kept inside the strip.
        const auto [first, last] = blackRun(map, h + 12, inside);
        const int boxWidth = last - first + 1;
        QVERIFY(boxWidth > 100);
        // The end rows have position width-20, which is 500 on the large map and 400 on the small
        // one. There the box must stop at the last column inside the frame. Middle rows need the
        // box's centre, (first + last + 1) / 2, within one pixel of the marker.
        if (position == 0)
            QCOMPARE(first, 1); // x = 0 lies under the frame
        else if (position == width - 20)
            QCOMPARE(last, width - 2);
        else
            QVERIFY(qAbs((first + last + 1) / 2 - position) <= 1);
        // The pixels just inside both ends, one row below the edge, must be white, so the box is
        // filled and not just outlined.
        QCOMPARE(pixel(map, first + 1, h + 13), QColor(Qt::white));
        QCOMPARE(pixel(map, last - 1, h + 13), QColor(Qt::white));
        // The grey frame all round.
        for (const QPoint corner : {QPoint(0, 0), QPoint(width - 1, 0), QPoint(0, map.height() - 1),
                                    QPoint(width - 1, map.height() - 1), QPoint(width / 2, 0)})
            QCOMPARE(pixel(map, corner.x(), corner.y()), Grey);
    }

    void pressOnAGridLineAsksForItsPhotograph_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("photograph"); // -1: none asked for
        const int left = Qt::LeftButton;
        const int right = Qt::RightButton;
        QTest::newRow("4 right of line 3") << 154 << left << left << 3;
        QTest::newRow("4 left of line 3") << 146 << left << left << 3;
        QTest::newRow("5 right of line 3") << 155 << left << left << -1;
        QTest::newRow("5 left of line 3") << 145 << left << left << -1;
        QTest::newRow("on line 0") << 0 << left << left << 0;
        QTest::newRow("on line 10") << 500 << left << left << 10;
        QTest::newRow("right button alone") << 150 << right << right << -1;
        QTest::newRow("right with left held") << 150 << right << (left | right) << 3;
    }

    void pressOnAGridLineAsksForItsPhotograph()
    {
        QFETCH(int, x);
        QFETCH(int, button);
        QFETCH(int, buttons);
        QFETCH(int, photograph);
        const auto s = start(LargeScreen);
        pressMap(s->window->MapPic, x, Qt::MouseButton(button), Qt::MouseButtons(buttons));
        if (photograph < 0) {
            QVERIFY(s->pictures.empty());
            return;
        }
        QCOMPARE(s->pictures.size(), size_t(1));
        const PictureCall &call = s->pictures.front();
        QCOMPARE(call.number, photograph);
        QVERIFY(call.seasonBar);
        // Canonical paths resolve links and differently joined paths, so the same file compares
        // equal.
        QCOMPARE(QFileInfo(call.file).canonicalFilePath(),
                 QFileInfo(builtProgramFolder() + QStringLiteral("/HTML/images/River_%1.jpg").arg(photograph))
                     .canonicalFilePath());
    }

    // A page or photograph that is a link out of the program folder is never
    // read (the photograph is reported); a missing photograph still reaches
    // the picture window, which shows it empty.
    void pagesAndPhotographsLeadingOutOfTheFolderAreNotShown()
    {
        // Builds a minimal program folder: a home page, plus a page and a photograph that are
        // symbolic links to a file outside the folder.
        QTemporaryDir folder;
        const QString html = folder.filePath(QStringLiteral("HTML/"));
        QVERIFY(QDir().mkpath(html + QStringLiteral("images")));
        QFile home(html + QStringLiteral("Ew_Index.htm"));
        QVERIFY(home.open(QIODevice::WriteOnly));
        home.write("<p>home</p>");
        home.close();
        QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), html + QStringLiteral("Ew_Width.htm")));
        QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), html + QStringLiteral("images/River_3.jpg")));
        const auto s = start(LargeScreen, folder.path());
        TGMainFrm &w = *s->window;
        ScriptedPrompter prompter;
        // View item 1 switches to the cross-section view, whose page is Ew_Width.htm. Because that
        // page links out of the folder, the viewer must stay on the home page, show none of the
        // linked text and not prompt.
        itemTagged(w.View1, 1)->trigger();
        QCOMPARE(w.InfoPage->PageName(), QStringLiteral("Ew_Index.htm"));
        QVERIFY(!w.InfoPage->Viewer->toPlainText().contains(QStringLiteral("root")));
        QVERIFY(prompter.asked().empty());
        // The linked photograph never reaches ShowPicture. Instead the prompter gets its path, a
        // carriage return and the outside-folder line.
        w.ShowRiverPicture(3);
        QVERIFY(s->pictures.empty());
        QCOMPARE(prompter.texts(), QStringList{html + QStringLiteral("images/River_3.jpg\r") + OutsideFolderLine()});
        // Photograph 4 does not exist, yet it is still handed to ShowPicture.
        w.ShowRiverPicture(4);
        QCOMPARE(s->pictures.size(), size_t(1));
        QCOMPARE(s->pictures.front().file, html + QStringLiteral("images/River_4.jpg"));
    }

    void smallMapHasItsLinesEvery40Pixels()
    {
        const auto s = start(SmallScreen);
        TGMainFrm &w = *s->window;
        QCOMPARE(w.MapGridLineAt(120), 3);
        QCOMPARE(w.MapGridLineAt(124), 3);
        QCOMPARE(w.MapGridLineAt(125), -1);
        QCOMPARE(w.MapGridLineAt(400), 10);
        QCOMPARE(w.MapGridLineAt(410), -1);
    }

    void randomSiteEndsTheFloatAndNeverPicksTheEnd()
    {
        const auto s = start(LargeScreen);
        TGMainFrm &w = *s->window;
        // Clock values that give the first, a middle and the last possible position.
        for (const uint32_t clock : {0u, 12345u, 0x4D60AE66u}) {
            Rng().setClock([clock] { return clock; });
            w.FloatStopped = false;
            w.RandSite1Click();
            QVERIFY(w.FloatStopped);
            // The expected draw is rebuilt independently: a RandomSource seeded with the same
            // clock and reduced by below(500). The window must match it and stay below 500, so the
            // track's end is never chosen. The last clock leaves 499.
            RandomSource expected;
            expected.seed(static_cast<int32_t>(clock));
            QCOMPARE(w.RiverPosTB->value(), static_cast<int>(expected.below(500)));
            QVERIFY(w.RiverPosTB->value() < 500);
        }
        QCOMPARE(w.RiverPosTB->value(), 499);
    }

    void seasonItemsSetTheSeasonAndEndTheFloat()
    {
        const auto s = start(LargeScreen);
        TGMainFrm &w = *s->window;
        w.FloatStopped = false;
        itemTagged(w.Seasons1, 0)->trigger();
        QCOMPARE(w.River->Season, 0);
        QVERIFY(w.FloatStopped);
        QCOMPARE(tickedTags(w.Seasons1), QList<int>{0});
        // A season set through the model, not the menu, must also move the tick.
        w.River->SetSeason(2);
        QCOMPARE(tickedTags(w.Seasons1), QList<int>{2});
    }

    void viewAndZoomTicksFollowTheRiver()
    {
        const auto s = start(LargeScreen);
        TGMainFrm &w = *s->window;
        QCOMPARE(tickedTags(w.View1), QList<int>{0});
        QCOMPARE(tickedTags(w.ZoomPUM), QList<int>{1});
        // Zoom items carry the tags 1 to 10, and a start tick of 1 means zoom x1.
        w.River->SetView(2);
        w.River->SetZoom(7);
        QCOMPARE(tickedTags(w.View1), QList<int>{2});
        QCOMPARE(tickedTags(w.ZoomPUM), QList<int>{7});
        itemTagged(w.ZoomPUM, 4)->trigger();
        QCOMPARE(w.River->Zoom, 4);
        QCOMPARE(tickedTags(w.ZoomPUM), QList<int>{4});
    }

    void viewItemsSwitchViewToolbarsAndPage_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("planBars");
        QTest::addColumn<bool>("sectionBar");
        QTest::newRow("plan") << 0 << QStringLiteral("Ew_Plan.htm") << true << false;
        QTest::newRow("cross-section") << 1 << QStringLiteral("Ew_Width.htm") << false << true;
        QTest::newRow("longitudinal") << 2 << QStringLiteral("Ew_LongXS.htm") << false << false;
    }

    void viewItemsSwitchViewToolbarsAndPage()
    {
        QFETCH(int, view);
        QFETCH(QString, page);
        QFETCH(bool, planBars);
        QFETCH(bool, sectionBar);
        const auto s = start(LargeScreen);
        TGMainFrm &w = *s->window;
        // Starts from another view first, so the triggered item really changes it. Plan starts
        // from view 2, the others from plan.
        w.River->SetView(view == 0 ? 2 : 0);
        itemTagged(w.View1, view)->trigger();
        QCOMPARE(w.River->View, view);
        QCOMPARE(w.InfoPage->PageName(), page);
        QCOMPARE(!w.PlanTBar->isHidden(), planBars);
        QCOMPARE(!w.BallPosHsb->isHidden(), planBars);
        QCOMPARE(!w.SectTBar->isHidden(), sectionBar);
        // Only the cross-section view puts keyboard focus on the river picture.
        QCOMPARE(w.focusWidget() == w.RiverPic, view == 1);
    }

    void pageLinksSyncTheView_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("view"); // -1: stays as it was
        // Only exact upper-case page names switch the view. An anchor, a folder prefix, mixed
        // case, the home page or the photograph link "*" leaves it unchanged.
        QTest::newRow("plan") << "EW_PLAN.HTM" << 0;
        QTest::newRow("velocity") << "EW_VELOCITY.HTM" << 0;
        QTest::newRow("cross-section") << "EW_XSECTION.HTM" << 1;
        QTest::newRow("width") << "EW_WIDTH.HTM" << 1;
        QTest::newRow("long section") << "EW_LONGXS.HTM" << 2;
        QTest::newRow("with an anchor") << "EW_PLAN.HTM#TOP" << -1;
        QTest::newRow("in a folder") << "SUB\\EW_PLAN.HTM" << -1;
        QTest::newRow("not upper-cased") << "Ew_Plan.htm" << -1;
        QTest::newRow("home page") << "EW_INDEX.HTM" << -1;
        QTest::newRow("photograph") << "*" << -1;
    }

    void pageLinksSyncTheView()
    {
        QFETCH(QString, target);
        QFETCH(int, view);
        const auto s = start(LargeScreen);
        TGMainFrm &w = *s->window;
        // Start from a view that every switch changes: cross-section, or plan for the cross-section links.
        const int before = view == 1 ? 0 : 1;
        itemTagged(w.View1, before)->trigger();
        const QString pageBefore = w.InfoPage->PageName();
        w.RiverPic->clearFocus();
        w.SyncViewToPage(target);
        QCOMPARE(int(w.River->View), view < 0 ? before : view);
        const int shown = view < 0 ? before : view;
        QCOMPARE(!w.PlanTBar->isHidden(), shown == 0);
        QCOMPARE(!w.SectTBar->isHidden(), shown == 1);
        // The viewer loads the page itself; the view only follows it.
        QCOMPARE(w.InfoPage->PageName(), pageBefore);
    }

    void overlayButtonsChooseTheDisplayMode()
    {
        const auto s = start(LargeScreen);
        TGMainFrm &w = *s->window;
        // ExclusiveOptional lets a checked button be unchecked. So the second trigger of GridBtn
        // leaves no overlay checked and the display mode goes back to 0.
        QCOMPARE(w.OverlayGroup->exclusionPolicy(), QActionGroup::ExclusionPolicy::ExclusiveOptional);
        w.MarkerBtn->trigger();
        QCOMPARE(w.River->DisplayMode, 2);
        w.GridBtn->trigger();
        QVERIFY(!w.MarkerBtn->isChecked());
        QCOMPARE(w.River->DisplayMode, 1);
        w.GridBtn->trigger();
        QCOMPARE(w.River->DisplayMode, 0);
    }

    void randomSiteIsGreyedWhileASiteIsEdited()
    {
        const auto s = start(LargeScreen);
        TGMainFrm &w = *s->window;
        // The enabled state is recomputed when the Location menu is about to show. The final 0
        // checks that the command comes back after editing ends.
        for (const uint8_t state : {uint8_t(0), uint8_t(1), uint8_t(2), uint8_t(0)}) {
            w.EditState = state;
            emit w.Location1->aboutToShow();
            QCOMPARE(w.RandSite1->isEnabled(), state == 0);
        }
    }

    void graphOptionsOpenOnTheFirstVisitToTheGraphOnly()
    {
        const auto s = start(LargeScreen);
        TGMainFrm &w = *s->window;
        int opened = 0;
        const QMetaObject::Connection answering = answerGraphOptions([&](rivermodel::TGPropFrm &dialog) {
            ++opened;
            dialog.CancelBtn->click();
        });
        // Visiting the Statistics tab leaves the dialog pending. The first Graph visit clears it
        // even though the dialog is cancelled, so the second visit opens nothing.
        w.RightPC->setCurrentWidget(w.StatsTab);
        QVERIFY(w.GraphDialogPending);
        w.RightPC->setCurrentWidget(w.GraphTab);
        QVERIFY(!w.GraphDialogPending);
        w.RightPC->setCurrentWidget(w.HTMLTab);
        w.RightPC->setCurrentWidget(w.GraphTab);
        QObject::disconnect(answering);
        QCOMPARE(opened, 1);
    }

    void graphOptionsApplyMarksTheStudyChangedAndRefreshesBothPages()
    {
        const auto s = start(LargeScreen);
        TGMainFrm &w = *s->window;
        for (const float km : {1.0f, 2.0f, 4.0f}) {
            // Three sites at 1, 2 and 4 km, with widths of half their distances: 0.5, 1 and 2.
            auto site = std::make_unique<TRiverSite>();
            site->DistanceDownstream = km;
            site->Width = km / 2;
            w.Study.Sites.append(QString(), std::move(site));
        }
        w.Study.Sites.renumber();
        w.RightPC->setCurrentWidget(w.StatsTab);
        QCOMPARE(w.FileState, uint8_t(fsNewUnchanged));
        const QMetaObject::Connection answering = answerGraphOptions([](rivermodel::TGPropFrm &dialog) {
            dialog.YButtons->button(7)->click(); // width
            dialog.OKBtn->click();
        });
        w.GraphOptions1->trigger();
        QObject::disconnect(answering);
        QCOMPARE(w.FileState, uint8_t(fsNewChanged));
        QCOMPARE(w.Study.GraphOptions.YQuantity, uint8_t(7));
        // All three sites are plotted, and the axis and the statistics grid take the chosen
        // quantity's caption.
        QCOMPARE(w.Flow->Series1->count(), 3);
        QCOMPARE(w.Flow->Chart->axisY()->titleText(), ParameterCaption(7));
        QCOMPARE(w.Flow->StatGrid->cells(2, 0), ParameterCaption(7));
        QCOMPARE(w.Flow->StatGrid->cells(2, 3), QStringLiteral("2.00"));
    }

    // With TIDEMARK_SHOT_DIR set, the window on its Graph and Statistics pages
    // with six sites, as PNG files to look at.
    void graphAndStatisticsPagesScreenshots()
    {
        // Skipped unless TIDEMARK_SHOT_DIR is set, so a normal run writes no files.
        const QString dir = qEnvironmentVariable("TIDEMARK_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("TIDEMARK_SHOT_DIR not set");
        const auto s = start(LargeScreen);
        TGMainFrm &w = *s->window;
        const std::pair<float, float> sites[] = {{0.5f, 0.21f}, {1.5f, 0.35f}, {3, 0.52f},
                                                 {4.5f, 0.61f}, {6, 0.70f},    {8, 0.78f}};
        for (const auto &[km, width] : sites) {
            auto site = std::make_unique<TRiverSite>();
            site->DistanceDownstream = km;
            site->Width = width;
            w.Study.Sites.append(QString(), std::move(site));
        }
        w.Study.Sites.renumber();
        w.Study.GraphOptions.YQuantity = 7;
        w.Study.GraphOptions.PointStyle = 7;
        w.Study.GraphOptions.PointSize = 10;
        w.Study.GraphOptions.PointColor = 0x0000FF;
        w.Study.GraphOptions.ShowLines = 1;
        w.Study.GraphOptions.Terms = 3;
        // Cleared so that switching to the Graph tab below does not open the options dialog.
        w.GraphDialogPending = false;
        w.DrawGraph();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.RightPC->setCurrentWidget(w.GraphTab);
        QVERIFY(w.grab().save(dir + "/eddyworks-graph.png"));
        w.RightPC->setCurrentWidget(w.StatsTab);
        QVERIFY(w.grab().save(dir + "/eddyworks-statistics.png"));
    }

    void skinItemsColourTheGridsAndTheChart_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QColor>("heading");
        QTest::addColumn<QColor>("selection");
        QTest::addColumn<QColor>("selectionFont");
        QTest::addColumn<QColor>("chart");
        // The Default row expects the platform palette's own colours. The Office 2007 row expects
        // fixed colours.
        const QPalette &platform = ProgramSkins::instance().platformPalette();
        const QColor face = platform.color(QPalette::Button);
        QTest::newRow("Office 2007") << 2 << QColor(0xCC, 0xDC, 0xEE) << QColor(0xFF, 0xD7, 0x4C) << QColor(Qt::black)
                                     << QColor(0xF1, 0xF6, 0xFE);
        QTest::newRow("Default") << 0 << face << platform.color(QPalette::Highlight)
                                 << platform.color(QPalette::HighlightedText) << face;
    }

    void skinItemsColourTheGridsAndTheChart()
    {
        QFETCH(int, tag);
        QFETCH(QColor, heading);
        QFETCH(QColor, selection);
        QFETCH(QColor, selectionFont);
        QFETCH(QColor, chart);
        const auto s = start(LargeScreen);
        TGMainFrm &w = *s->window;
        // Triggers each Appearance item whose data equals the row's tag.
        for (QAction *item : w.AppearanceMenu()->actions())
            if (item->data().toInt() == tag)
                item->trigger();

        for (DataGrid *grid : {w.SitesPage->Grid, w.SitesPage->RGrid})
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                QCOMPARE(grid->palette().color(group, QPalette::Highlight), selection);
                QCOMPARE(grid->palette().color(group, QPalette::HighlightedText), selectionFont);
            }
        // The heading colour is read 2 px in from the header's left edge at a quarter of its
        // height.
        const QImage header = w.SitesPage->Grid->horizontalHeader()->grab().toImage();
        QCOMPARE(pixel(header, 2, header.height() / 4), heading);
        QCOMPARE(w.Flow->Chart->backgroundColor(), chart);
    }

    void commandsOfLaterWorkAreThereButGreyed()
    {
        const auto s = start(LargeScreen);
        TGMainFrm &w = *s->window;
        for (QAction *item : {w.CopyInfoText})
            QVERIFY2(!item->isEnabled(), qPrintable(item->text()));
        QVERIFY(w.RandSite1->isEnabled());
        QVERIFY(w.PrintSetup1->isEnabled());
        QVERIFY(w.ExitAction()->isEnabled());
    }

    void everyNumberedControlHasItsPopup()
    {
        const auto s = start(LargeScreen);
        TGMainFrm &w = *s->window;
        QVERIFY(w.Contents1->isEnabled() && w.SearchHelp1->isEnabled());
        // The pop-up texts are read from the help the first time one is asked for.
        QTest::keyClick(w.SitesPage->SectionLB, Qt::Key_F1, Qt::ShiftModifier);
        for (QWidget *control : w.findChildren<QWidget *>())
            if (control->property("helpContext").isValid())
                QVERIFY2(!control->whatsThis().isEmpty(), control->metaObject()->className());
        // F1 from wherever the focus is opens the contents.
        w.show();
        w.RiverPosTB->setFocus();
        // Plain F1 must open exactly one help window, showing its first tab. The window is closed
        // afterwards.
        QTest::keyClick(w.RiverPosTB, Qt::Key_F1);
        const QList<HelpWindow *> help = w.findChildren<HelpWindow *>();
        QCOMPARE(help.size(), 1);
        QVERIFY(help[0]->isVisible());
        QCOMPARE(help[0]->tabs()->currentIndex(), 0);
        help[0]->close();
    }
};

QTEST_MAIN(EddyworksWindowTest)
#include "EddyworksWindowTest.moc"
