/*
 * Tests the Gravelon main window from start-up to closing. start() fixes the screen width and
 * program folder, gives the window in-memory settings and records ShowPicture calls instead of
 * opening pictures, then runs FormCreate. The tests move the river track bar and check the mode,
 * distance, map pixels and layout that follow. Failures are read back through a ScriptedPrompter,
 * and cleanup resets the screen width source and the random clock so no test sees another's.
 */
#include "Gravelon/BedLoad.h"
#include "Gravelon/PebbleView.h"
#include "bedloadmodel/GravelonDistance.h"
#include "bedloadmodel/RockDraw.h"
#include "common/frame/ScreenWidth.h"
#include "common/info/HelpWindow.h"
#include "common/info/InformationPage.h"
#include "common/info/MapStrip.h"
#include "common/media/PictureHost.h"
#include "platform/ContentPaths.h"
#include "platform/Numeric.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "platform/SettingsStore.h"
#include "platform/WholeFile.h"
#include "platform/scene3d/widgets/SceneViewer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

namespace {

// Any width above SmallScreen gets the large layout; the layout data uses 801 to show this.
constexpr int LargeScreen = 1024;
constexpr int SmallScreen = 800;

QString builtProgramFolder()
{
    return QStringLiteral(TIDEMARK_PROGRAMS_DIR "/Gravelon");
}

struct PictureCall {
    QString file;
    int number;
    bool seasonBar;
};

// A started window on a screen of the given width, with settings of its own
// and the photographs it would show recorded.
struct Started {
    std::unique_ptr<TGravelonFrm> window;
    std::vector<PictureCall> pictures;
};

// The screen width and program folder are set before the window is built and FormCreate runs, so
// both see them.
std::unique_ptr<Started> start(int screenWidth, const QString &programFolder = builtProgramFolder())
{
    SetScreenWidthSource([screenWidth] { return screenWidth; });
    ContentPaths::setProgramFolder(programFolder);
    auto started = std::make_unique<Started>();
    started->window = std::make_unique<TGravelonFrm>();
    // The settings store is replaced before FormCreate, so nothing is read from or written to real
    // settings.
    started->window->UseSettingsStore(std::make_unique<MemorySettingsStore>());
    // The lambda captures a raw pointer to the Started object. The object lives on the heap behind
    // a unique_ptr, so the pointer stays valid after start returns.
    Started *s = started.get();
    started->window->ShowPicture = [s](const QString &file, int number, bool seasonBar) {
        s->pictures.push_back({file, number, seasonBar});
    };
    started->window->FormCreate({QStringLiteral("gravelon")});
    return started;
}

QColor pixel(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

} // namespace

class GravelonWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The C locale fixes how numbers are formatted for the whole run.
        QLocale::setDefault(QLocale::c());
        QVERIFY2(QFileInfo::exists(builtProgramFolder() + "/HTML/QbS_Index.htm"), "the program folder is built");
    }

    void cleanup()
    {
        // Clears the fixed screen width and random clock set by a test.
        SetScreenWidthSource({});
        Rng().setClock({});
    }

    void startsAsAnUntitledPebbleWindowOnItsHomePage()
    {
        const auto s = start(LargeScreen);
        TGravelonFrm &w = *s->window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Gravelon - [untitled]"));
        QCOMPARE(w.InfoTab->PageName(), QStringLiteral("QbS_Index.htm"));
        QCOMPARE(w.RightPC->currentWidget(), w.InfoTab);
        QCOMPARE(w.SimPC->currentWidget(), w.RockTab);
        QCOMPARE(w.DataPC->currentWidget(), w.PebbleTab);
        QVERIFY(!w.RockPanel->isHidden());
        QCOMPARE(w.DraggedSieve, -1);
        QVERIFY(w.Study.EditBuffer);
        QVERIFY(w.SivSim);
        QCOMPARE(w.RiverHsb->value(), 0);
        QCOMPARE(w.RiverHsb->singleStep(), 1);
        // The marker at x = 0 and the label box from x = 0.
        const QImage &map = w.MapPic->image();
        // On the large map with the track at 0, these pixels fall on the red marker, the label
        // box's black top edge, its white inside and the grey frame over its left edge.
        QCOMPARE(pixel(map, 1, 57), QColor(Qt::red));
        QCOMPARE(pixel(map, 1, 62), QColor(Qt::black)); // the box's top edge
        QCOMPARE(pixel(map, 2, 70), QColor(Qt::white));
        QCOMPARE(pixel(map, 0, 70), QColor(0x80, 0x80, 0x80)); // the frame over the box's left edge
    }

    void theThreeDViewIsMadeOnlyAfterTheWindowIsShown()
    {
        const auto s = start(LargeScreen);
        TGravelonFrm &w = *s->window;
        // Before the window is shown, no 3-D viewer and no child widgets exist in the view area.
        QVERIFY(!w.PebbleView->GLViewer);
        QVERIFY(w.PebbleView->ViewArea->findChildren<QWidget *>().isEmpty());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // QTRY_VERIFY waits for the view to be built after the window is exposed.
        QTRY_VERIFY(!w.PebbleView->ViewArea->findChildren<QWidget *>().isEmpty());
        if (SceneOpenGLAvailable()) {
            QVERIFY(w.PebbleView->GLViewer);
        } else {
            // The ruler and the buttons work as ever; the view area says why it is empty.
            const auto *missing = w.PebbleView->ViewArea->findChild<QLabel *>();
            QVERIFY(missing);
            QTRY_VERIFY(missing->isVisible());
            QCOMPARE(missing->text(), QStringLiteral("3-D view not available: OpenGL could not be started"));
            // Without OpenGL, the new-rock button must still work on the empty view.
            w.PebbleView->NewRockBtnClick();
        }
    }

    void layoutFollowsTheScreenWidth_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("panel");
        QTest::addColumn<QSize>("map");
        QTest::addColumn<int>("trackMax");
        QTest::addColumn<QSize>("sieveBox");
        // The large row's 90 means a scale of 1.5; the small row's 60 means a scale of 1.
        QTest::addColumn<int>("stackWidth"); // 60 pixels times the simulation's scale
        // A width of 801, one above SmallScreen, already gets the large layout.
        QTest::newRow("large") << 801 << 540 << QSize(520, 100) << 500 << QSize(520, 500) << 90;
        QTest::newRow("small") << SmallScreen << 430 << QSize(420, 80) << 400 << QSize(412, 328) << 60;
    }
    void layoutFollowsTheScreenWidth()
    {
        QFETCH(int, screen);
        QFETCH(int, panel);
        QFETCH(QSize, map);
        QFETCH(int, trackMax);
        QFETCH(QSize, sieveBox);
        QFETCH(int, stackWidth);
        const auto s = start(screen);
        TGravelonFrm &w = *s->window;
        QCOMPARE(w.LeftMainPanel->minimumWidth(), panel);
        QCOMPARE(w.LeftMainPanel->maximumWidth(), panel);
        QCOMPARE(w.MapPic->size(), map);
        QCOMPARE(w.MapPic->picture().size(), map); // Map520.png or Map420.png
        QCOMPARE(w.MapPic->image().size(), map);
        QCOMPARE(w.RiverHsb->maximum(), trackMax);
        QCOMPARE(w.SivPic->size(), sieveBox);
        QCOMPARE(w.SivSim->StackRect().width(), stackWidth);
    }

    // At 800x600 the window keeps its width on the screen whatever the study
    // holds: a pebble the means leave out (its line under the grid wraps),
    // axes and a distance as large as a file may hold.
    void aSmallScreenWindowStays800WideOnEveryPage()
    {
        const auto s = start(SmallScreen);
        TGravelonFrm &w = *s->window;
        ScriptedPrompter prompter;
        w.SaveOnPostAction()->setChecked(false);
        w.resize(SmallScreen, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Position 60 is below the small screen's last pebble position of 120, so the window stays
        // in pebble mode.
        w.RiverHsb->setValue(60);
        w.NewSiteBtn->trigger();
        TQbSimSite &site = w.Study.Sites.site(0);
        // Values near the float maximum (about 3.4e38) test that no field's text widens the
        // window.
        site.AddZing({101, 50, 0.00001f});
        site.AddZing({3e38f, 3e38f, 3e38f});
        site.SetDistance(3e38f);
        w.UpdateSiteBtn->trigger();
        // The label shows because one pebble is left out of the means.
        QVERIFY(!w.LeftOutLabel->isHidden());
        const int width = w.frameGeometry().width();
        QVERIFY(width <= SmallScreen);
        // Every right-hand page is checked with each data tab, and the frame width must never
        // change.
        for (int page = 0; page < w.RightPC->count(); ++page) {
            w.RightPC->setCurrentIndex(page);
            for (QWidget *data : {w.PebbleTab, w.SieveTab}) {
                w.DataPC->setCurrentWidget(data);
                QCoreApplication::processEvents();
                const QString where = w.RightPC->tabText(page) + QStringLiteral(" page");
                QVERIFY2(w.frameGeometry().width() == width, qPrintable(where));
                QVERIFY2(w.minimumSizeHint().width() <= SmallScreen, qPrintable(where));
            }
        }
        // No prompt may appear that the prompter was not scripted for.
        QCOMPARE(prompter.unexpected(), 0);
    }

    void modeFollowsTheTrackBarBothWays_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("lastPebble");
        // Both thresholds are 30% of the track range: 120 of 400 and 150 of 500, or 3 km each at
        // 0.025 km per step of a 0–400 scale.
        QTest::newRow("small") << SmallScreen << 120;
        QTest::newRow("large") << LargeScreen << 150;
    }
    // One step past lastPebble switches to the sieve tab, sieve page and hidden rock panel;
    // stepping back restores pebble mode.
    void modeFollowsTheTrackBarBothWays()
    {
        QFETCH(int, screen);
        QFETCH(int, lastPebble);
        const auto s = start(screen);
        TGravelonFrm &w = *s->window;
        const auto expectMode = [&w](bool sieve) {
            QCOMPARE(w.SimPC->currentWidget(), sieve ? w.SivSimTab : w.RockTab);
            QCOMPARE(w.DataPC->currentWidget(), sieve ? w.SieveTab : w.PebbleTab);
            QCOMPARE(w.RockPanel->isHidden(), sieve);
        };
        w.RiverHsb->setValue(lastPebble);
        expectMode(false);
        w.RiverHsb->setValue(lastPebble + 1);
        expectMode(true);
        w.RiverHsb->setValue(lastPebble);
        expectMode(false);
    }

    void aMoveRedrawsSwitchesAndResetsTheSimulation()
    {
        const auto s = start(SmallScreen);
        TGravelonFrm &w = *s->window;
        // The state is set to Distributed first, so the test can show that a move resets it to
        // Empty.
        w.SivSim->SetState(TSivSim::StateDistributed);
        w.RiverHsb->setValue(130);
        QCOMPARE(w.SimPC->currentWidget(), w.SivSimTab);
        // On the small screen, 130 × 400 / 400 × 0.025 = 3.25 km.
        QCOMPARE(w.SivSim->Distance(), 3.25f);
        QCOMPARE(w.SivSim->State(), TSivSim::StateEmpty);
        QCOMPARE(w.DistanceKm(), 3.25f);
        // The marker stands at x = 130: apex outlined, red under it.
        QCOMPARE(pixel(w.MapPic->image(), 130, 40), QColor(Qt::black));
        QCOMPARE(pixel(w.MapPic->image(), 130, 47), QColor(Qt::red));
        // The sieve page was painted when it came up.
        QCOMPARE(w.SivPic->image().size(), QSize(412, 328));
    }

    void whileASiteIsShownOnlyTheDistanceFollows()
    {
        const auto s = start(LargeScreen);
        TGravelonFrm &w = *s->window;
        w.RiverHsb->setValue(100);
        const QImage mapBefore = w.MapPic->image();
        w.SivSim->SetState(TSivSim::StateDistributed);
        // While Updating is set, a move changes only the distance. The state, tab and map stay as
        // they were, even at 251, which is past the large screen's threshold.
        w.Updating = true;
        w.RiverHsb->setValue(251);
        // The expected value repeats the window's steps with the same two Single conversions, so
        // an exact comparison holds. For example, 251 × 400 / 500 = 200.8, and × 0.025 = 5.02.
        QCOMPARE(w.SivSim->Distance(), static_cast<float>(Single(Single(251 * 400.0L / 500) * 0.025L)));
        QCOMPARE(w.SivSim->State(), TSivSim::StateDistributed);
        QCOMPARE(w.SimPC->currentWidget(), w.RockTab);
        QCOMPARE(w.MapPic->image(), mapBefore);
    }

    void randomSitesLandInTheirMode_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("sediment");
        QTest::newRow("pebble small") << SmallScreen << false;
        QTest::newRow("pebble large") << LargeScreen << false;
        QTest::newRow("sediment small") << SmallScreen << true;
        QTest::newRow("sediment large") << LargeScreen << true;
    }
    void randomSitesLandInTheirMode()
    {
        QFETCH(int, screen);
        QFETCH(bool, sediment);
        const auto s = start(screen);
        TGravelonFrm &w = *s->window;
        uint32_t clock = 0;
        // The random source reads this clock, so each iteration seeds it with its own value and
        // 200 draws are checked.
        Rng().setClock([&clock] { return clock; });
        for (int i = 0; i < 200; ++i) {
            clock = static_cast<uint32_t>(i) * 2654435761u;
            (sediment ? w.RandomPos2 : w.RandomPos1)->trigger();
            const float km = w.DistanceKm();
            if (sediment) {
                // Sediment sites must land between 3.1 and 9.9 km and pebble sites between 0 and
                // 2.9 km, each with a 1e-5 tolerance for float rounding. Each must also show its
                // matching tab.
                QVERIFY2(km >= 3.1f - 1e-5f && km <= 9.9f + 1e-5f, qPrintable(QString::number(km)));
                QCOMPARE(w.SimPC->currentWidget(), w.SivSimTab);
            } else {
                QVERIFY2(km >= 0 && km <= 2.9f + 1e-5f, qPrintable(QString::number(km)));
                QCOMPARE(w.SimPC->currentWidget(), w.RockTab);
            }
        }
    }

    void aPressOnAKilometreLineAsksForItsPhotograph_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("number");
        // On the large map the lines are 50 pixels apart. 154 and 146 are 4 from 150 and pick
        // photograph 3, while 155 and 145 are 5 away and pick none. 504 picks 10 and 0 picks 0,
        // and any mouse button works.
        QTest::newRow("left 154") << int(Qt::LeftButton) << 154 << 3;
        QTest::newRow("right 146") << int(Qt::RightButton) << 146 << 3;
        QTest::newRow("middle 0") << int(Qt::MiddleButton) << 0 << 0;
        QTest::newRow("left 504") << int(Qt::LeftButton) << 504 << 10;
        QTest::newRow("left 155") << int(Qt::LeftButton) << 155 << -1;
        QTest::newRow("right 145") << int(Qt::RightButton) << 145 << -1;
    }
    void aPressOnAKilometreLineAsksForItsPhotograph()
    {
        QFETCH(int, button);
        QFETCH(int, x);
        QFETCH(int, number);
        const auto s = start(LargeScreen);
        ScriptedPrompter prompter;
        QTest::mousePress(s->window->MapPic, Qt::MouseButton(button), {}, QPoint(x, 30));
        // A press never prompts; it either records one picture call or none.
        QCOMPARE(prompter.asked().size(), size_t(0));
        if (number < 0) {
            QCOMPARE(s->pictures.size(), size_t(0));
            return;
        }
        QCOMPARE(s->pictures.size(), size_t(1));
        const PictureCall &call = s->pictures[0];
        QCOMPARE(call.file,
                 QDir(builtProgramFolder()).filePath(QStringLiteral("HTML/images/River_%1.jpg").arg(number)));
        QCOMPARE(call.number, number);
        QVERIFY(call.seasonBar);
    }

    // Missing, a pipe, a folder or a link out of the program folder (never
    // read): reported with the reason. None reaches the picture window.
    void photographsThatCannotBeShownAreNotPassedOn_data()
    {
        QTest::addColumn<QString>("stands");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "nothing"
                                 << "No such file or directory";
        QTest::newRow("pipe") << "pipe" << NotRegularFileLine();
        QTest::newRow("folder") << "folder" << NotRegularFileLine();
        QTest::newRow("link out") << "link" << OutsideFolderLine();
    }

    void photographsThatCannotBeShownAreNotPassedOn()
    {
        QFETCH(QString, stands);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("HTML/images")));
        const QString photograph = folder.filePath(QStringLiteral("HTML/images/River_7.jpg"));
        const QString outside = folder.filePath(QStringLiteral("outside.png"));
        // A real image outside HTML/images gives the link case a target that exists.
        QImage(4, 4, QImage::Format_RGB32).save(outside);
        // "nothing" creates no file, which leaves the missing case.
        if (stands == QLatin1String("pipe"))
            QVERIFY(mkfifo(QFile::encodeName(photograph).constData(), 0600) == 0);
        else if (stands == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(photograph));
        else if (stands == QLatin1String("link"))
            QVERIFY(QFile::link(outside, photograph));
        // The temporary folder serves as the program folder, so the photograph is looked up under
        // it.
        const auto s = start(LargeScreen, folder.path());
        ScriptedPrompter prompter({MsgAnswer::Ok});
        s->window->ShowRiverPicture(7);
        // The report is the photograph's path, a carriage return, then the reason.
        QCOMPARE(prompter.texts(), QStringList{photograph + QLatin1Char('\r') + reason});
        QCOMPARE(s->pictures.size(), size_t(0));
    }

    // Every model and texture a pipe: nothing waits on them, the window starts
    // and says which models it could not read.
    void startsWhenModelsAndTexturesArePipes()
    {
        QTemporaryDir folder;
        const QString root = QDir::cleanPath(folder.path());
        QVERIFY(QDir(root).mkpath(QStringLiteral("3ds")) && QDir(root).mkpath(QStringLiteral("Textures")));
        QStringList pipes;
        // Models and textures for indices 0 to 16 are each made a pipe. removeDuplicates drops the
        // names that several indices share, since mkfifo on an existing name would fail.
        for (int index = 0; index <= 16; ++index)
            pipes << RockModelFile(index) << RockTextureFile(index);
        pipes.removeDuplicates();
        for (QString name : pipes) {
            // The file names use backslashes, which are turned into slashes to form a path under
            // root.
            const QString path = root + QLatin1Char('/') + name.replace(QLatin1Char('\\'), QLatin1Char('/'));
            QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        }
        ScriptedPrompter prompter;
        const auto s = start(LargeScreen, root);
        QCOMPARE(s->window->windowTitle(), QStringLiteral("Gravelon - [untitled]"));
        QVERIFY(!prompter.asked().empty());
        // The first report names the first rock model, and every report gives the
        // not-a-regular-file reason.
        QCOMPARE(prompter.texts().constFirst(), root + QStringLiteral("/3ds/fm_rock_01.3ds\r") + NotRegularFileLine());
        for (const QString &text : prompter.texts())
            QVERIFY2(text.endsWith(QLatin1Char('\r') + NotRegularFileLine()), qPrintable(text));
    }

    void aMissingMapStillShowsMarkerLabelAndFrame()
    {
        QTemporaryDir folder;
        const auto s = start(SmallScreen, folder.path());
        TGravelonFrm &w = *s->window;
        // With no map picture and no info page, the image is still drawn at 420 × 80, with its
        // grey right edge, the marker and the label box.
        QVERIFY(w.MapPic->picture().isNull());
        QVERIFY(w.InfoTab->PageName().isEmpty());
        const QImage &map = w.MapPic->image();
        QCOMPARE(map.size(), QSize(420, 80));
        QCOMPARE(pixel(map, 419, 0), QColor(0x80, 0x80, 0x80));
        QCOMPARE(pixel(map, 1, 47), QColor(Qt::red));
        QCOMPARE(pixel(map, 1, 52), QColor(Qt::black)); // the label box from x = 0
    }

    void reopenIsEnabledExactlyWithAnEntry()
    {
        const auto s = start(LargeScreen);
        TGravelonFrm &w = *s->window;
        QAction *reopen = w.ReopenMenu()->menuAction();
        // Each state is set opposite to the expected one before aboutToShow, so the check shows
        // that the menu's own handler sets it.
        reopen->setEnabled(true);
        emit w.File1->aboutToShow();
        QVERIFY(!reopen->isEnabled());
        w.AddRecentFile(QStringLiteral("/tmp/study.qbs"));
        reopen->setEnabled(false);
        emit w.File1->aboutToShow();
        QVERIFY(reopen->isEnabled());
    }

    void menusCarryTheirTextsAndOnlyWorkingCommandsAreEnabled()
    {
        const auto s = start(LargeScreen);
        TGravelonFrm &w = *s->window;
        QStringList titles;
        for (QAction *menu : w.menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles, (QStringList{"File", "Edit", "Location", "Options", "View", "Appearance", "Help"}));
        QStringList file;
        for (QAction *item : w.File1->actions())
            if (!item->isSeparator())
                file << item->text();
        QCOMPARE(file,
                 (QStringList{"&New", "&Open...", "Re-open", "&Save", "Save &As...", "&Print...", "P&rint Setup...",
                              "E&xit"}));
        for (QAction *item : {w.New1, w.Open1, w.Save1, w.SaveAs1, w.PrintSetup1})
            QVERIFY2(item->isEnabled(), qPrintable(item->text()));
        for (QAction *item : {w.PrintInfoText})
            QVERIFY2(!item->isEnabled(), qPrintable(item->text()));
        QVERIFY(w.RandomPos1->isEnabled());
        QVERIFY(w.ExitAction()->isEnabled());
        // Showing the Edit menu disables copying while there is no info text to copy.
        emit w.Edit1->aboutToShow();
        QVERIFY(!w.CopyInfoText->isEnabled());
    }

    void helpOpensFromTheMenuAndNotFromF1()
    {
        const auto s = start(LargeScreen);
        TGravelonFrm &w = *s->window;
        w.show();
        w.RiverHsb->setFocus();
        // F1 on the track bar must not open help.
        QTest::keyClick(w.RiverHsb, Qt::Key_F1);
        QVERIFY(w.findChildren<HelpWindow *>().isEmpty());
        w.SearchHelp1->trigger();
        const QList<HelpWindow *> help = w.findChildren<HelpWindow *>();
        QCOMPARE(help.size(), 1);
        // Search opens help on its second tab with an empty filter.
        QCOMPARE(help[0]->tabs()->currentIndex(), 1);
        QVERIFY(help[0]->filter()->text().isEmpty());
        help[0]->close();
        // Every control that has a help context must also carry What's This text.
        for (QWidget *control : w.findChildren<QWidget *>())
            if (control->property("helpContext").isValid())
                QVERIFY2(!control->whatsThis().isEmpty(), control->metaObject()->className());
    }

    void closingFreesTheSimulationAndTheEditBuffer()
    {
        const auto s = start(LargeScreen);
        TGravelonFrm &w = *s->window;
        // The prompter answers Yes to whatever question closing asks.
        ScriptedPrompter prompter({MsgAnswer::Yes});
        w.show();
        QVERIFY(w.close());
        // After close, the simulation and the edit buffer pointers are both null.
        QVERIFY(!w.SivSim);
        QVERIFY(!w.Study.EditBuffer);
    }
};

QTEST_MAIN(GravelonWindowTest)
#include "GravelonWindowTest.moc"
