/*
 * Tests how ReadSettings turns stored text values into skin, colour, viewer-default,
 * window-position and per-program settings, and how WriteSettings and RecentFiles write them back.
 * Most cases fill a MemorySettingsStore, read it through the Reading helper against a single
 * 1920×1040 screen area, and compare what landed in the viewer defaults, the skin list and
 * FrameSettings. The last test goes through QSettingsStore to a real settings file in a temporary
 * directory, checks its text line by line and reads the recent-file list back from it.
 */
#include "common/frame/FrameSettings.h"

#include "common/frame/ProgramProfile.h"
#include "common/frame/RecentFiles.h"
#include "common/info/ViewerDefaults.h"
#include "common/skins/SkinManager.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The only screen area handed to ReadSettings, so every stored position is judged against this one
// rectangle.
const std::vector<WinRect> kScreens = {WinRect(0, 0, 1920, 1040)};
const QString kBlueColors = QStringLiteral("ccdcee0000000000ffd74c00f1f6fe00");
const QString kOtherColors = QStringLiteral("0100000002000000030000000400ffff");

// Runs ReadSettings once on construction into fresh objects and keeps its return value, which
// reports whether a stored position was applied.
struct Reading {
    ViewerDefaultsStandIn viewer;
    SkinNames skins;
    FrameSettings settings;
    bool positionApplied = false;

    Reading(const SettingsStore &store, const ProgramProfile &profile = ProgramProfile::gravelon())
    {
        positionApplied = ReadSettings(store, profile, viewer, skins, kScreens, settings);
    }
};

} // namespace

TEST(FrameSettings, FirstStartGivesTheBlueSkin)
{
    MemorySettingsStore store;
    const Reading r(store);
    EXPECT_EQ(r.skins.currentSkin(), "Office 2007 Blue");
    // On an empty store the colour set comes from GetSkinColors(2) and counts as applied, while no
    // position does.
    EXPECT_EQ(r.settings.ColorSet, GetSkinColors(2));
    EXPECT_TRUE(r.settings.colorSetApplied);
    EXPECT_FALSE(r.positionApplied);
    // SaveOnPost and the viewer values below are the defaults used when nothing is stored.
    EXPECT_TRUE(r.settings.SaveOnPost);
    EXPECT_EQ(r.viewer.defaultFontName(), "Comic Sans MS");
    EXPECT_EQ(r.viewer.defaultFontSize(), 14);
    EXPECT_EQ(r.viewer.defaultBackground(), clWhite);
}

TEST(FrameSettings, SkinAndColorsByTable)
{
    struct Case {
        const char *name;
        std::map<QString, QString> values;
        QString skin;
        bool applied;
        TSkinColors colors;
    };
    // The colour set that the stored kOtherColors text should parse to, kept for comparison.
    const TSkinColors other = TSkinColors::fromBytes(QByteArray::fromHex(kOtherColors.toLatin1()));
    // Preset into settings.ColorSet before each read, so finding it afterwards shows that
    // ReadSettings left the colours alone.
    const TSkinColors untouched{7, 7, 7, 7};
    // An empty Skin value stops both the skin and the colours from being read. A missing Skin
    // falls back to the blue skin and then reads Colors, unless Fontname is empty. An unknown skin
    // name keeps the current "Default" but still reads Colors. Skin names match regardless of
    // case, and colour text of the wrong length counts as absent.
    const Case cases[] = {
        // clang-format off
        {"skin empty, colours present: neither read", {{"Skin", ""}, {"Colors", kOtherColors}}, "Default", false, untouched},
        {"skin missing, colours present: blue, then the stored colours", {{"Colors", kOtherColors}}, "Office 2007 Blue", true, other},
        {"skin missing, font name empty: colours not read", {{"Fontname", ""}, {"Colors", kOtherColors}}, "Office 2007 Blue", true, GetSkinColors(2)},
        {"unknown skin keeps the current one, colours still read", {{"Skin", "Aqua"}, {"Colors", kOtherColors}}, "Default", true, other},
        // clang-format on
        {"known skin in other case, no colours: set not applied", {{"Skin", "leopard"}}, "Leopard", false, untouched},
        {"unparsable colours read as absent", {{"Skin", "Leopard"}, {"Colors", "ccdcee"}}, "Leopard", false, untouched},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MemorySettingsStore store;
        for (const auto &[key, text] : c.values)
            store.setText(key, text);
        ViewerDefaultsStandIn viewer;
        SkinNames skins;
        FrameSettings settings;
        settings.ColorSet = untouched;
        // These cases use a different profile from the Reading helper's default one.
        ReadSettings(store, ProgramProfile::eddyworks(), viewer, skins, kScreens, settings);
        EXPECT_EQ(skins.currentSkin(), c.skin);
        EXPECT_EQ(settings.colorSetApplied, c.applied);
        EXPECT_EQ(settings.ColorSet, c.colors);
    }
}

TEST(FrameSettings, PositionIsUsedOnlyWhenItFitsAScreen)
{
    struct Case {
        const char *name;
        QString hex;
        std::optional<WinRect> applied;
    };
    // A stored position is applied only when it fits the screen area. The partly visible one keeps
    // its 200 by 200 size and is moved to start at 0,0. Positions that are too tall, off-screen,
    // degenerate, upside down or huge, or that are not 16 bytes long, are dropped.
    const Case cases[] = {
        {"on screen", "0a000000000000009a06000010040000", WinRect(10, 0, 1690, 1040)},
        {"partly on screen", "9cffffff9cffffff6400000064000000", WinRect(0, 0, 200, 200)}, // (-100,-100,100,100)
        {"off every screen", "88130000000000007017000038040000", std::nullopt},            // Left 5000
        {"higher than the work area", "f0000000000000009006000038040000", std::nullopt},   // 240,0,1680,1080
        {"the largest integers", "0000000000000000ffffff7fffffff7f", std::nullopt},
        {"degenerate", "64000000640000006400000064000000", std::nullopt},
        {"upside down", "f0000000380400009006000000000000", std::nullopt},
        {"not 16 bytes", "f00000000000000090060000380400", std::nullopt},
    };
    for (const Case &c : cases) {
        MemorySettingsStore store;
        store.setText("position", c.hex);
        const Reading r(store);
        EXPECT_EQ(r.positionApplied, c.applied.has_value()) << c.name;
        // A rejected position leaves settings.position equal to std::nullopt, so both checks agree
        // with has_value().
        EXPECT_EQ(r.settings.position, c.applied) << c.name;
    }
}

TEST(FrameSettings, ProgramValuesAndShowTip)
{
    MemorySettingsStore store;
    // SaveOnPost lives under each program's own group, so this false reaches only the profile that
    // reads that group; the others fall back to true.
    store.writeBool("Gravelon/SaveOnPost", false);
    store.setText("Siftwell/SaveOnPost", "x"); // unparsable: the default stays
    // ShowTip is stored once at the top level, yet only one profile takes it: the same stored
    // false comes back as true for the first profile below.
    store.writeBool("ShowTip", false);
    EXPECT_FALSE(Reading(store, ProgramProfile::gravelon()).settings.SaveOnPost);
    EXPECT_TRUE(Reading(store, ProgramProfile::eddyworks()).settings.SaveOnPost);
    const Reading siftwell(store, ProgramProfile::siftwell());
    EXPECT_TRUE(siftwell.settings.SaveOnPost);
    EXPECT_FALSE(siftwell.settings.ShowTip); // read without any stored position
    EXPECT_TRUE(Reading(store, ProgramProfile::gravelon()).settings.ShowTip);
}

TEST(FrameSettings, ViewerValuesAreReadAndWrittenBack)
{
    MemorySettingsStore store;
    store.setText("Fontname", "Liberation Serif");
    store.setText("FontSize", "12");
    // HTMLColor is stored as decimal text and read back as the same number.
    store.setText("HTMLColor", "13434879");
    store.setText("Skin", "Office 2003");
    store.setText("Colors", kOtherColors);
    const Reading r(store);
    EXPECT_EQ(r.viewer.defaultFontName(), "Liberation Serif");
    EXPECT_EQ(r.viewer.defaultFontSize(), 12);
    EXPECT_EQ(r.viewer.defaultBackground(), 13434879);

    // A program built before its viewer and skins hands every value on unchanged.
    MemorySettingsStore out;
    FrameSettings settings = r.settings;
    // This rectangle must be written as the 16-byte hex string checked below.
    settings.position = WinRect(240, 0, 1680, 1080);
    WriteSettings(out, ProgramProfile::gravelon(), r.viewer, r.skins, settings);
    // Each viewer and skin value is written back as exactly the text it was read from.
    for (const char *key : {"Fontname", "FontSize", "HTMLColor", "Skin", "Colors"})
        EXPECT_EQ(out.readString(key), store.readString(key)) << key;
    EXPECT_EQ(out.readString("position"), QString("f0000000000000009006000038040000"));
    // Exactly these keys and no others: ShowTip is not written, and SaveOnPost appears only under
    // the program's group.
    EXPECT_EQ(out.keys(),
              QStringList({"Colors", "FontSize", "Fontname", "Gravelon/SaveOnPost", "HTMLColor", "Skin", "position"}));
}

TEST(FrameSettings, FirstStartWritesTheSettingsFileText)
{
    QTemporaryDir dir;
    // Qt's setPath sends the user-scope native settings file into the temporary directory, so the
    // test touches no real settings; on Linux that format is an INI file ending in .conf.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    // The file name mixes non-ASCII letters with a comma and a semicolon, the characters that
    // could split a stored list or break its encoding.
    const QString name = QString::fromUtf8("/home/pupil/Fl\xC3\xBCsse, 9; \xC3\xA9t\xC3\xA9.qbs");
    {
        QSettingsStore store;
        const Reading r(store);
        FrameSettings settings = r.settings;
        settings.position = WinRect(240, 0, 1680, 1080);
        WriteSettings(store, ProgramProfile::gravelon(), r.viewer, r.skins, settings);
        RecentFiles list;
        list.add(name);
        // Recent files go under the program's group, the same group that holds SaveOnPost.
        list.save(store, "Gravelon");
        EXPECT_TRUE(store.flush());
    }
    QFile file(dir.filePath("Harwick/Tidemark.conf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const char *line :
         {"Fontname=Comic Sans MS", "FontSize=14", "HTMLColor=16777215", "Skin=Office 2007 Blue",
          "Colors=ccdcee0000000000ffd74c00f1f6fe00", "position=f0000000000000009006000038040000", "SaveOnPost=1"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line << "\n" << text.toStdString();
    // A name with "," or ";" is quoted whole, in UTF-8, and no list separator splits it.
    EXPECT_TRUE(text.contains("[Gravelon]\nMRU\\1=\"" + name + "\"\nSaveOnPost=1\n")) << text.toStdString();

    // A fresh store reads the same file, showing that the quoted name comes back as one entry.
    QSettingsStore again;
    RecentFiles list;
    list.load(again, "Gravelon");
    EXPECT_EQ(list.names(), QStringList({name}));
}
