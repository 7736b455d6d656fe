/*
 * Checks how skin colour values resolve against the platform palette, how skins are chosen by
 * name, what each drawn skin paints, and how a main frame's Appearance menu selects, stores and
 * checks skins. initTestCase installs a platform palette with distinctive colours before any test
 * runs, so every later check can tell platform colours from skin colours. init returns to the
 * Default skin before each test, so no test depends on the skin an earlier test left. The skin
 * manager is a single shared instance, reached through ProgramSkins::instance.
 */
#include "common/frame/MainFrame.h"
#include "common/skins/ProgramSkins.h"
#include "common/skins/SkinColors.h"
#include "common/skins/SkinSplitter.h"
#include "common/skins/SkinStyle.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// The platform look that the program finds at start: every role that the
// system colours use has a colour no skin gives.
QPalette fixedPlatformPalette()
{
    // Each role gets its own colour, so a colour read back shows which role it came from.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    palette.setColor(QPalette::Highlight, QColor(40, 50, 60));
    palette.setColor(QPalette::HighlightedText, QColor(70, 80, 90));
    palette.setColor(QPalette::Base, QColor(100, 110, 120));
    palette.setColor(QPalette::Text, QColor(130, 140, 150));
    palette.setColor(QPalette::Window, QColor(160, 170, 180));
    return palette;
}

// A main window that records the colour sets it was told to apply.
class ColourFrame : public MainFrame {
public:
    // Builds the frame menus and then the skin items, with settings kept in memory so
    // WriteSettings and ReadSettings use no real store.
    explicit ColourFrame(const ProgramProfile &profile) : MainFrame(profile)
    {
        CreateFrameMenus();
        UseSettingsStore(std::make_unique<MemorySettingsStore>());
        BuildSkinMenu();
    }

    // One entry per ApplyPanelColors call, in call order.
    QList<TSkinColors> applied;

protected:
    // Records the colours instead of painting them, so tests can count and compare each
    // application.
    void ApplyPanelColors(const TSkinColors &colors) override { applied << colors; }
};

// Returns the Appearance item whose data equals tag, or null when no item carries it.
QAction *itemTagged(MainFrame &frame, int tag)
{
    for (QAction *item : frame.AppearanceMenu()->actions())
        if (item->data().toInt() == tag)
            return item;
    return nullptr;
}

// One check state per Appearance item, in menu order.
QList<bool> checkMarks(const MainFrame &frame)
{
    QList<bool> marks;
    for (const QAction *item : frame.AppearanceMenu()->actions())
        marks << item->isChecked();
    return marks;
}

void selectSkin(const QString &name)
{
    ProgramSkins::instance().selectSkin(name);
}

// The chrome a skin paints: a menu bar, a toolbar, two tabs and a status line.
class ChromeWindow : public QMainWindow {
public:
    // The first tab added is the current one, so the chrome test reads tab 0 as selected and tab 1
    // as unselected.
    ChromeWindow()
    {
        menuBar()->addMenu(QStringLiteral("&File"));
        toolbar = addToolBar(QStringLiteral("Tools"));
        toolbar->addAction(QStringLiteral("New"));
        tabs = new QTabWidget;
        tabs->addTab(new QLabel(QStringLiteral("first")), QStringLiteral("Information"));
        tabs->addTab(new QLabel(QStringLiteral("second")), QStringLiteral("Data"));
        setCentralWidget(tabs);
        statusBar()->showMessage(QStringLiteral("Ready"));
        resize(400, 300);
    }

    QToolBar *toolbar = nullptr;
    QTabWidget *tabs = nullptr;
};

} // namespace

class SkinsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The next line checks that the skin manager takes this palette as the platform look,
        // which the Default skin must later bring back exactly.
        QApplication::setPalette(fixedPlatformPalette());
        QCOMPARE(ProgramSkins::instance().platformPalette(), fixedPlatformPalette());
    }

    void init() { selectSkin(QStringLiteral("Default")); }

    // Plain values are in $BBGGRR order, so the low byte becomes red. clBtnFace, clHighlight,
    // clHighlightText and the FF000005 and FF000008 values must give the fixed palette's Button,
    // Highlight, HighlightedText, Base and Text colours. An unknown number of that form falls back
    // to the Window colour.
    void colourValuesResolveAgainstThePlatformPalette_data()
    {
        QTest::addColumn<TColor>("value");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("plain $BBGGRR") << TColor(0x4CD7FF) << QColor(0xFF, 0xD7, 0x4C);
        QTest::newRow("black") << TColor(0) << QColor(0, 0, 0);
        QTest::newRow("button face") << clBtnFace << QColor(10, 20, 30);
        QTest::newRow("highlight") << clHighlight << QColor(40, 50, 60);
        QTest::newRow("highlight text") << clHighlightText << QColor(70, 80, 90);
        QTest::newRow("window") << TColor(0xFF000005) << QColor(100, 110, 120);
        QTest::newRow("window text") << TColor(0xFF000008) << QColor(130, 140, 150);
        QTest::newRow("unknown number") << TColor(0xFF000063) << QColor(160, 170, 180);
    }

    void colourValuesResolveAgainstThePlatformPalette()
    {
        QFETCH(TColor, value);
        QFETCH(QColor, expected);
        // With Leopard selected, the application palette differs from the platform one, so the
        // values must resolve against the platform palette and not the current one.
        selectSkin(QStringLiteral("Leopard"));
        QVERIFY(QApplication::palette().color(QPalette::Button) != QColor(10, 20, 30));
        QCOMPARE(SkinColorToQColor(value), expected);
    }

    // A name differing only in case selects the skin, which is then reported in the manager's own
    // spelling. Unknown, empty, partial and repeated names keep both the skin and the very same
    // QStyle object.
    void namesAreComparedWithoutCaseAndUnknownNamesChangeNothing()
    {
        selectSkin(QStringLiteral("office 2007 BLUE"));
        QCOMPARE(ProgramSkins::instance().currentSkin(), QStringLiteral("Office 2007 Blue"));
        const QStyle *style = QApplication::style();
        QVERIFY(qobject_cast<const SkinStyle *>(style));
        for (const char *name : {"Aqua", "", "Office 2007", "OFFICE 2007 BLUE"}) {
            selectSkin(QString::fromLatin1(name));
            QCOMPARE(ProgramSkins::instance().currentSkin(), QStringLiteral("Office 2007 Blue"));
            QCOMPARE(QApplication::style(), style);
        }
    }

    void drawnSkinsHaveTheirPaletteAndDefaultRestoresThePlatformLook()
    {
        // Default must bring back the style of the same name and exactly the fixed palette, with
        // no SkinStyle left installed.
        const QString platformStyle = QApplication::style()->name();
        selectSkin(QStringLiteral("Leopard"));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(232, 232, 232));
        QVERIFY(qobject_cast<const SkinStyle *>(QApplication::style()));

        selectSkin(QStringLiteral("Default"));
        QCOMPARE(QApplication::style()->name(), platformStyle);
        QCOMPARE(QApplication::palette(), fixedPlatformPalette());
        QVERIFY(!qobject_cast<const SkinStyle *>(QApplication::style()));
    }

    // The window, bar and line colours of each drawn skin, as the grab must show them at the
    // sampled points.
    void chromeIsPaintedInTheSkinsColours_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("bar");
        QTest::addColumn<QColor>("line");
        QTest::newRow("Office 2003") << "Office 2003" << QColor(221, 236, 254) << QColor(195, 218, 249)
                                     << QColor(158, 190, 245);
        QTest::newRow("Office 2007 Blue")
            << "Office 2007 Blue" << QColor(213, 228, 242) << QColor(191, 219, 255) << QColor(173, 209, 255);
        QTest::newRow("Leopard") << "Leopard" << QColor(232, 232, 232) << QColor(214, 214, 214)
                                 << QColor(190, 190, 190);
    }

    // The menu bar and the status line in the bar colour with a line towards
    // the window, toolbars in the window colour, the selected tab in the window
    // colour and the others in the bar colour, each framed by a line.
    void chromeIsPaintedInTheSkinsColours()
    {
        QFETCH(QString, skin);
        QFETCH(QColor, window);
        QFETCH(QColor, bar);
        QFETCH(QColor, line);
        selectSkin(skin);
        ChromeWindow frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // One grab of the whole window; at maps a point local to a widget into that image.
        const QImage shot = frame.grab().toImage();
        const auto at = [&](const QWidget *widget, QPoint point) {
            return QColor(shot.pixel(widget->mapTo(&frame, point)));
        };
        const QRect menuBar = frame.menuBar()->rect();
        // Sampled 4 pixels from the right end, clear of the File title; the bottom row of the menu
        // bar holds the line towards the window.
        QCOMPARE(at(frame.menuBar(), {menuBar.right() - 4, menuBar.center().y()}), bar);
        QCOMPARE(at(frame.menuBar(), {menuBar.right() - 4, menuBar.bottom()}), line);
        QCOMPARE(at(frame.toolbar, {frame.toolbar->width() - 4, frame.toolbar->height() / 2}), window);
        const QRect selected = frame.tabs->tabBar()->tabRect(0);
        const QRect other = frame.tabs->tabBar()->tabRect(1);
        // Three pixels inside each tab stays clear of its frame, while the other tab's left edge
        // is the frame itself.
        QCOMPARE(at(frame.tabs->tabBar(), selected.topLeft() + QPoint(3, 3)), window);
        QCOMPARE(at(frame.tabs->tabBar(), other.topLeft() + QPoint(3, 3)), bar);
        QCOMPARE(at(frame.tabs->tabBar(), {other.left(), other.center().y()}), line);
        const QRect status = frame.statusBar()->rect();
        QCOMPARE(at(frame.statusBar(), status.center()), bar);
        // The top row of the status line is where its line towards the window is drawn.
        QCOMPARE(at(frame.statusBar(), {status.center().x(), 0}), line);
    }

    // colors is the hex of the colour-set bytes the frame stores for each skin. Tag 7 matches no
    // item and gives the Default skin and its set.
    void skinItemsSelectTheSkinAndItsColourSet_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QByteArray>("colors");
        QTest::newRow("0 Default") << 0 << "Default" << QByteArray("0f0000ff0e0000ff0d0000ff0f0000ff");
        QTest::newRow("1 Office 2003") << 1 << "Office 2003" << QByteArray("ddecfe0000000000ffd39600f6f6f600");
        QTest::newRow("2 Office 2007") << 2 << "Office 2007 Blue" << QByteArray("ccdcee0000000000ffd74c00f1f6fe00");
        QTest::newRow("3 Leopard") << 3 << "Leopard" << QByteArray("dde4ea000000000082baf500dde4ea00");
        QTest::newRow("7 unknown tag") << 7 << "Default" << QByteArray("0f0000ff0e0000ff0d0000ff0f0000ff");
    }

    void skinItemsSelectTheSkinAndItsColourSet()
    {
        QFETCH(int, tag);
        QFETCH(QString, skin);
        QFETCH(QByteArray, colors);
        // Starting from Leopard makes the change to every other skin, Default included, a real
        // change.
        selectSkin(QStringLiteral("Leopard"));
        ColourFrame frame(ProgramProfile::gravelon());
        QAction item;
        item.setData(tag);
        // DoSkinChange gets a lone action that holds only the tag. It must apply colours exactly
        // once, and the applied set must equal the frame's ColorSet.
        frame.DoSkinChange(&item);
        QCOMPARE(frame.applied.size(), 1);
        QCOMPARE(frame.applied.first(), frame.ColorSet);

        // Writing stores the skin name and the colour set; the set is compared as hex.
        frame.WriteSettings();
        QCOMPARE(frame.Settings().readString(QStringLiteral("Skin")), skin);
        QCOMPARE(frame.Settings().readBinary(QStringLiteral("Colors")).value_or(QByteArray()).toHex(), colors);
    }

    void menuChecksTheCurrentSkinOnly_data()
    {
        QTest::addColumn<QString>("profile");
        for (const char *profile : {"Eddyworks", "Gaugeline", "Gravelon", "Siftwell"})
            QTest::newRow(profile) << QString::fromLatin1(profile);
    }

    // Every profile shows the same four captions in tag order, so tag n is item n in the checks
    // below.
    void menuChecksTheCurrentSkinOnly()
    {
        QFETCH(QString, profile);
        const ProgramProfile &chosen = profile == "Eddyworks" ? ProgramProfile::eddyworks()
            : profile == "Gaugeline"                          ? ProgramProfile::gaugeline()
            : profile == "Gravelon"                           ? ProgramProfile::gravelon()
                                                              : ProgramProfile::siftwell();
        ColourFrame frame(chosen);
        QStringList captions;
        for (const QAction *item : frame.AppearanceMenu()->actions())
            captions << item->text();
        QCOMPARE(captions, (QStringList{"Default", "Office 2003", "Office 2007", "Leopard"}));

        // After each selection, aboutToShow is emitted as when the menu opens, before the marks
        // are read; only the chosen tag's item may be checked.
        for (int tag : {2, 0, 3, 1}) {
            itemTagged(frame, tag)->trigger();
            emit frame.AppearanceMenu()->aboutToShow();
            QList<bool> expected = {false, false, false, false};
            expected[tag] = true;
            QCOMPARE(checkMarks(frame), expected);
        }

        // A stored name the skin manager does not know leaves the plain look.
        selectSkin(QStringLiteral("Default"));
        auto store = std::make_unique<MemorySettingsStore>();
        store->writeString(QStringLiteral("Skin"), QStringLiteral("Aqua"));
        // A store whose Skin entry names an unknown skin is read in, and Default must remain the
        // only checked item.
        frame.UseSettingsStore(std::move(store));
        frame.ReadSettings();
        emit frame.AppearanceMenu()->aboutToShow();
        QCOMPARE(checkMarks(frame), (QList<bool>{true, false, false, false}));
    }

    // Default has no drawn colours, so its handle must show the fixed palette's Button colour.
    void splitterHandlesAreFilledWithTheSkinsSplitterColour_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("Office 2003") << "Office 2003" << QColor(158, 190, 245);
        QTest::newRow("Office 2007 Blue") << "Office 2007 Blue" << QColor(173, 209, 255);
        QTest::newRow("Leopard") << "Leopard" << QColor(190, 190, 190);
        QTest::newRow("Default: the platform's button face") << "Default" << QColor(10, 20, 30);
    }

    void splitterHandlesAreFilledWithTheSkinsSplitterColour()
    {
        QFETCH(QString, skin);
        QFETCH(QColor, fill);
        // First moves to a different skin, so selecting skin afterwards is always a real change.
        selectSkin(QStringLiteral("Leopard") == skin ? QStringLiteral("Office 2003") : QStringLiteral("Leopard"));
        selectSkin(skin);
        SkinSplitter splitter(Qt::Horizontal);
        // The handle is 5 pixels wide, which is checked below; every column is sampled on every
        // seventh row and must be the fill colour.
        splitter.setHandleWidth(5);
        splitter.addWidget(new QLabel(QStringLiteral("left")));
        splitter.addWidget(new QLabel(QStringLiteral("right")));
        splitter.resize(200, 40);
        splitter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splitter));
        const QImage handle = splitter.handle(1)->grab().toImage();
        QCOMPARE(handle.width(), 5);
        for (int x = 0; x < handle.width(); ++x)
            for (int y = 0; y < handle.height(); y += 7)
                QCOMPARE(QColor(handle.pixel(x, y)), fill);
    }
};

// Creates the QApplication and runs the private slots, with init before each one.
QTEST_MAIN(SkinsTest)
#include "SkinsTest.moc"
