#include "MainFrame.h"
#include "ProgramSkins.h"
#include "SettingsStore.h"
#include "SkinColors.h"
#include "SkinSplitter.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>

#include <memory>

namespace {

// The platform look that the program finds at start: every role that the
// system colours use has a colour no skin gives.
QPalette fixedPlatformPalette()
{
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
    explicit ColourFrame(const ProgramProfile &profile) : MainFrame(profile)
    {
        createFrameMenus();
        useSettingsStore(std::make_unique<MemorySettingsStore>());
        BuildSkinMenu();
    }

    QList<TSkinColors> applied;

protected:
    void ApplyPanelColors(const TSkinColors &colors) override { applied << colors; }
};

QAction *itemTagged(MainFrame &frame, int tag)
{
    for (QAction *item : frame.appearanceMenu()->actions())
        if (item->data().toInt() == tag)
            return item;
    return nullptr;
}

QList<bool> checkMarks(const MainFrame &frame)
{
    QList<bool> marks;
    for (const QAction *item : frame.appearanceMenu()->actions())
        marks << item->isChecked();
    return marks;
}

void selectSkin(const QString &name)
{
    ProgramSkins::instance().selectSkin(name);
}

} // namespace

class SkinsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QApplication::setPalette(fixedPlatformPalette());
        QCOMPARE(ProgramSkins::instance().platformPalette(), fixedPlatformPalette());
    }

    void init() { selectSkin(QStringLiteral("Default")); }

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
        selectSkin(QStringLiteral("Leopard"));
        QVERIFY(QApplication::palette().color(QPalette::Button) != QColor(10, 20, 30));
        QCOMPARE(SkinColorToQColor(value), expected);
    }

    void namesAreComparedWithoutCaseAndUnknownNamesChangeNothing()
    {
        selectSkin(QStringLiteral("office 2007 BLUE"));
        QCOMPARE(ProgramSkins::instance().currentSkin(), QStringLiteral("Office 2007 Blue"));
        const QString sheet = qApp->styleSheet();
        QVERIFY(!sheet.isEmpty());
        for (const char *name : {"Aqua", "", "Office 2007", "OFFICE 2007 BLUE"}) {
            selectSkin(QString::fromLatin1(name));
            QCOMPARE(ProgramSkins::instance().currentSkin(), QStringLiteral("Office 2007 Blue"));
            QCOMPARE(qApp->styleSheet(), sheet);
        }
    }

    void drawnSkinsHaveTheirPaletteAndSheetAndDefaultRestoresThePlatformLook()
    {
        const QString platformStyle = QApplication::style()->name();
        selectSkin(QStringLiteral("Leopard"));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(232, 232, 232));
        for (const char *selector : {"QMenuBar", "QMenu", "QToolBar", "QTabBar", "QStatusBar", "QSplitter::handle"})
            QVERIFY2(qApp->styleSheet().contains(QLatin1String(selector)), selector);

        selectSkin(QStringLiteral("Default"));
        QCOMPARE(QApplication::style()->name(), platformStyle);
        QCOMPARE(QApplication::palette(), fixedPlatformPalette());
        QCOMPARE(qApp->styleSheet(), QString());
    }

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
        selectSkin(QStringLiteral("Leopard"));
        ColourFrame frame(ProgramProfile::gravelon());
        QAction item;
        item.setData(tag);
        frame.DoSkinChange(&item);
        QCOMPARE(frame.applied.size(), 1);
        QCOMPARE(frame.applied.first(), frame.ColorSet);

        frame.WriteSettings();
        QCOMPARE(frame.settingsStore().readString(QStringLiteral("Skin")), skin);
        QCOMPARE(frame.settingsStore().readBinary(QStringLiteral("Colors")).value_or(QByteArray()).toHex(), colors);
    }

    void menuChecksTheCurrentSkinOnly_data()
    {
        QTest::addColumn<QString>("profile");
        for (const char *profile : {"Eddyworks", "Gaugeline", "Gravelon", "Siftwell"})
            QTest::newRow(profile) << QString::fromLatin1(profile);
    }

    void menuChecksTheCurrentSkinOnly()
    {
        QFETCH(QString, profile);
        const ProgramProfile &chosen = profile == "Eddyworks" ? ProgramProfile::eddyworks()
            : profile == "Gaugeline"                          ? ProgramProfile::gaugeline()
            : profile == "Gravelon"                           ? ProgramProfile::gravelon()
                                                              : ProgramProfile::siftwell();
        ColourFrame frame(chosen);
        QStringList captions;
        for (const QAction *item : frame.appearanceMenu()->actions())
            captions << item->text();
        QCOMPARE(captions, (QStringList{"Default", "Office 2003", "Office 2007", "Leopard"}));

        for (int tag : {2, 0, 3, 1}) {
            itemTagged(frame, tag)->trigger();
            emit frame.appearanceMenu()->aboutToShow();
            QList<bool> expected = {false, false, false, false};
            expected[tag] = true;
            QCOMPARE(checkMarks(frame), expected);
        }

        // A stored name the skin manager does not know leaves the plain look.
        selectSkin(QStringLiteral("Default"));
        auto store = std::make_unique<MemorySettingsStore>();
        store->writeString(QStringLiteral("Skin"), QStringLiteral("Aqua"));
        frame.useSettingsStore(std::move(store));
        frame.ReadSettings();
        emit frame.appearanceMenu()->aboutToShow();
        QCOMPARE(checkMarks(frame), (QList<bool>{true, false, false, false}));
    }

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
        selectSkin(QStringLiteral("Leopard") == skin ? QStringLiteral("Office 2003") : QStringLiteral("Leopard"));
        selectSkin(skin);
        SkinSplitter splitter(Qt::Horizontal);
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

QTEST_MAIN(SkinsTest)
#include "SkinsTest.moc"
