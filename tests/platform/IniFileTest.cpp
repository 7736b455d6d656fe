/*
 * Checks how IniFile parses profile text and answers lookups. Section and key names match
 * regardless of case, and only the first section or key of a name counts. Values are trimmed and
 * may be quoted. Integers fall back to the default unless the whole text is a number that fits.
 * Bytes are read as UTF-8, or as Windows-1252 when they are not valid UTF-8. Loading a missing
 * path, an empty path, a pipe, a device or a folder gives an empty file whose lookups all return
 * their defaults.
 */
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

TEST(IniFile, FollowsTheWindowsProfileRules)
{
    const IniFile ini = IniFile::parse("[UserDir]\r\n"
                                       "DIR = C:\\Data\\Rivers, 2024; Year 9 \r\n"
                                       "dir=second occurrence\r\n"
                                       "; note=comment\r\n"
                                       "[Video]\n"
                                       "mp=1\n"
                                       "quoted=\"  a, b  \"\n"
                                       "single='x'\n"
                                       "half=\"open\n"
                                       "empty=\n"
                                       "[userdir]\n"
                                       "other=in the second section of the name\n");
    struct Case {
        const char *section, *key, *expected;
    };
    // The text mixes CRLF and LF line ends. A value with only an opening quote keeps that quote as
    // text. A commented-out key is not a key.
    const Case cases[] = {
        {"UserDir", "dir", "C:\\Data\\Rivers, 2024; Year 9"}, // first occurrence, trimmed, "," ";" "\" kept
        {"USERDIR", "Dir", "C:\\Data\\Rivers, 2024; Year 9"},
        {"UserDir", "; note", "<default>"},
        {"video", "MP", "1"},
        {"video", "quoted", "  a, b  "},
        {"video", "single", "x"},
        {"video", "half", "\"open"},
        {"video", "empty", ""},
        {"UserDir", "other", "<default>"}, // only the first section of a name counts
        {"missing", "dir", "<default>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ini.readString(c.section, c.key, "<default>"), QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
}

TEST(IniFile, IntegersAndTheirDefaults)
{
    const IniFile ini = IniFile::parse("[video]\nMP=1\nbad=x\nneg=-3\nbig=99999999999\npart=12abc\n");
    EXPECT_EQ(ini.readInteger("video", "MP", 0), 1);
    EXPECT_EQ(ini.readInteger("video", "bad", 0), 0);
    EXPECT_EQ(ini.readInteger("video", "neg", 0), -3);
    // 99999999999 is refused like non-numeric text, so the default 7 comes back rather than a
    // wrapped value.
    EXPECT_EQ(ini.readInteger("video", "big", 7), 7);
    // Text after the digits makes the whole value invalid, so the leading 12 is not taken.
    EXPECT_EQ(ini.readInteger("video", "part", 7), 7);
    EXPECT_EQ(ini.readInteger("video", "none", 5), 5);
}

TEST(IniFile, EncodingsAndByteOrderMark)
{
    // UTF-8 with a byte-order mark on the section line.
    const IniFile utf8 = IniFile::parse("\xEF\xBB\xBF[UserDir]\ndir=/home/zo\xC3\xAB/R\xC3\xAEvers\n");
    EXPECT_EQ(utf8.readString("UserDir", "dir", {}), QString::fromUtf8("/home/zo\xC3\xAB/R\xC3\xAEvers"));
    // Not valid UTF-8: read as Windows-1252 (0x80 is the euro sign, 0xEB e-diaeresis).
    const IniFile cp1252 = IniFile::parse("[UserDir]\ndir=Zo\xEB \x80\n");
    EXPECT_EQ(cp1252.readString("UserDir", "dir", {}), QString::fromUtf8("Zo\xC3\xAB \xE2\x82\xAC"));
}

TEST(IniFile, MissingFileReadsAsEmpty)
{
    QTemporaryDir dir;
    const IniFile ini = IniFile::load(dir.filePath("River.ini"));
    EXPECT_EQ(ini.readString("UserDir", "dir", "not set"), "not set");
    EXPECT_EQ(ini.readInteger("video", "MP", 0), 0);
    // An empty path behaves like a missing file.
    EXPECT_EQ(IniFile::load(QString()).readString("a", "b", "c"), "c");
}

// A pipe or a device named River.ini must not block the start.
TEST(IniFile, APipeOrADeviceReadsAsEmpty)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("River.ini");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A FIFO with no writer would block an open for reading, and /dev/zero never ends, so load
    // must refuse these before reading. The temporary folder's own path is tried as well.
    for (const QString &path : {fifo, QString("/dev/zero"), dir.path()})
        EXPECT_EQ(IniFile::load(path).readString("UserDir", "dir", "not set"), "not set") << path.toStdString();
}
