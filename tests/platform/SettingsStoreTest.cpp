/*
 * Checks that settings keep their text whatever type wrote them, that typed reads give no value
 * for text they cannot take, and that the file-backed store writes plain text which a fresh store
 * reads back. The file cases first point the user settings folder at a temporary directory.
 */
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

TEST(SettingsStore, TypedValuesAndWhatReadsAsAbsent)
{
    MemorySettingsStore store;
    // 0xFF00000F is 4278190095 unsigned; as int32 it is 4278190095 - 2^32 = -16777201, the text
    // readString returns.
    store.writeInt32("HTMLColor", static_cast<int32_t>(0xFF00000Fu));
    store.writeBool("Eddyworks/SaveOnPost", false);
    store.writeBinary("Colors", QByteArray::fromHex("ccdcee0000000000ffd74c00f1f6fe00"));
    // setText stores raw text of the kind another writer might leave, so the typed reads below
    // must judge it.
    store.setText("SaveOnPost2", "7");
    store.setText("notNumber", "12x");
    store.setText("tooBig", "4294967295");
    store.setText("shortBinary", "ccdcee00");
    store.setText("badHex", "ccdcee0000000000ffd74c00f1f6fezz");

    EXPECT_EQ(store.readString("HTMLColor"), QString("-16777201")); // signed
    EXPECT_EQ(store.readInt32("HTMLColor"), static_cast<int32_t>(0xFF00000Fu));
    EXPECT_EQ(store.readBool("Eddyworks/SaveOnPost"), false);
    EXPECT_EQ(store.readString("Eddyworks/SaveOnPost"), QString("0"));
    EXPECT_EQ(store.readBool("SaveOnPost2"), true); // any non-zero
    EXPECT_EQ(store.readString("Colors"), QString("ccdcee0000000000ffd74c00f1f6fe00"));
    EXPECT_EQ(store.readBinary("Colors")->size(), 16);

    // Each read gives no value: trailing letters, a number past the int32 maximum 2147483647, hex
    // that is too short or holds non-hex letters, and an int's decimal text read as binary.
    EXPECT_FALSE(store.readInt32("notNumber"));
    EXPECT_FALSE(store.readBool("notNumber"));
    EXPECT_FALSE(store.readInt32("tooBig"));
    EXPECT_FALSE(store.readBinary("shortBinary"));
    EXPECT_FALSE(store.readBinary("badHex"));
    EXPECT_FALSE(store.readBinary("HTMLColor"));
    EXPECT_FALSE(store.readString("missing"));

    store.remove("Colors");
    EXPECT_FALSE(store.readBinary("Colors"));
}

TEST(SettingsStore, QuadsAreLittleEndianInt32)
{
    // Each four bytes make one int32, lowest byte first: 90 06 00 00 is 0x0690 = 1680, and 38 04
    // 00 00 is 0x0438 = 1080.
    const QByteArray bytes = QByteArray::fromHex("f0000000000000009006000038040000");
    const Int32Quad quad = QuadFromBytes(bytes);
    EXPECT_EQ(quad.v[0], 240);
    EXPECT_EQ(quad.v[1], 0);
    EXPECT_EQ(quad.v[2], 1680);
    EXPECT_EQ(quad.v[3], 1080);
    EXPECT_EQ(BytesFromQuad(quad), bytes);
    Int32Quad negative;
    negative.v[0] = -1;
    // -1 is all ones in 32 bits, so its four bytes are ff; the three entries left at their default
    // write as zeros.
    EXPECT_EQ(BytesFromQuad(negative).toHex(), "ffffffff000000000000000000000000");
}

TEST(SettingsStore, UserFileKeepsExactTextAndSurvivesReopening)
{
    QTemporaryDir dir;
    // Sends the native user settings to the temporary directory, so the store's file lands there.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    // Non-ASCII letters, a comma, a semicolon, an ampersand and slashes must all come back exactly
    // as written.
    const QString name = QString::fromUtf8("/home/pupil/Fl\xC3\xBCsse, Jahr 9; \xC3\xA9t\xC3\xA9/R&D.ew");
    {
        QSettingsStore store;
        EXPECT_EQ(store.fileName(), dir.filePath("Harwick/Tidemark.conf"));
        store.writeBinary("position", QByteArray::fromHex("f0000000000000009006000038040000"));
        store.writeInt32("HTMLColor", -16777201);
        store.writeString("Gravelon/MRU/1", name);
        // The inner scope closes the first store before the file is read raw and a second store
        // opens it.
        EXPECT_TRUE(store.flush());
    }
    QFile file(dir.filePath("Harwick/Tidemark.conf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Binary is stored as hex text, an int32 in signed decimal, and a key with a slash goes under
    // a section.
    EXPECT_TRUE(text.contains("position=f0000000000000009006000038040000")) << text.toStdString();
    EXPECT_TRUE(text.contains("HTMLColor=-16777201")) << text.toStdString();
    EXPECT_TRUE(text.contains("[Gravelon]")) << text.toStdString();

    QSettingsStore again;
    EXPECT_EQ(again.readString("Gravelon/MRU/1"), name);
    EXPECT_EQ(again.readInt32("HTMLColor"), -16777201);
    EXPECT_EQ(again.keys(), QStringList({"Gravelon/MRU/1", "HTMLColor", "position"}));
}

// A pipe where the settings file goes is neither read (it would block the
// start) nor replaced by a regular file at the close.
TEST(SettingsStore, APipeInPlaceOfTheSettingsFileIsLeftAlone)
{
    QTemporaryDir dir;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    ASSERT_TRUE(QDir(dir.path()).mkpath("Harwick"));
    const QString fifo = dir.filePath("Harwick/Tidemark.conf");
    // A named pipe stands where the settings file goes; opening it to read would wait for a
    // writer.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    const std::unique_ptr<SettingsStore> store = OpenUserSettings();
    EXPECT_FALSE(store->readString("Skin"));
    store->writeString("Skin", "Leopard");
    EXPECT_TRUE(store->flush());
    struct stat info;
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    qputenv("XDG_CONFIG_HOME", saved);
}
