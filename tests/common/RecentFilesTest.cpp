/*
 * Tests the recent-file list: loading it from per-program "<program>/MRU/<n>" keys, adding names,
 * saving it back, and building numbered menu captions. The list runs newest first, holds at most
 * four names and compares them case-sensitively.
 */
#include "common/frame/RecentFiles.h"

#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

TEST(RecentFiles, LoadsWithTheFirstValueOnTop)
{
    MemorySettingsStore store;
    store.writeString("Eddyworks/MRU/1", "/data/A.ew");
    store.writeString("Eddyworks/MRU/2", "/data/B.ew");
    store.writeString("Eddyworks/MRU/4", "");           // empty values are skipped
    store.writeString("Gaugeline/MRU/3", "/data/G.gn"); // another program's list
    RecentFiles list;
    // A name added before load is gone afterwards, so load replaces the list instead of merging
    // into it.
    list.add("/stale.ew");
    list.load(store, "Eddyworks");
    EXPECT_EQ(list.names(), QStringList({"/data/A.ew", "/data/B.ew"}));
}

TEST(RecentFiles, AddMovesUpAndPushesOut)
{
    struct Case {
        const char *name;
        QStringList start;
        QString added;
        QStringList expected;
    };
    const Case cases[] = {
        {"new name on top", {"/a", "/b"}, "/c", {"/c", "/a", "/b"}},
        {"existing name moves up without a copy", {"/a", "/b", "/c"}, "/c", {"/c", "/a", "/b"}},
        {"a fifth file pushes out the oldest", {"/a", "/b", "/c", "/d"}, "/e", {"/e", "/a", "/b", "/c"}},
        {"names differing in case are two files", {"/d/Reach.ew"}, "/d/reach.ew", {"/d/reach.ew", "/d/Reach.ew"}},
    };
    for (const Case &c : cases) {
        RecentFiles list;
        // Names are added in reverse, so the first name of start is added last, ends on top, and
        // names() equals start.
        for (auto it = c.start.rbegin(); it != c.start.rend(); ++it)
            list.add(*it);
        ASSERT_EQ(list.names(), c.start) << c.name;
        list.add(c.added);
        EXPECT_EQ(list.names(), c.expected) << c.name;
    }
}

TEST(RecentFiles, SaveWritesEntriesAndRemovesTheRest)
{
    MemorySettingsStore store;
    // A leftover fourth entry from an earlier save must disappear when only three names are
    // written.
    store.writeString("Siftwell/MRU/4", "/old/D.qba");
    RecentFiles list;
    list.add("/c");
    list.add("/b");
    list.add("/a");
    list.save(store, "Siftwell");
    // Entries are numbered from 1, with the newest name first.
    EXPECT_EQ(store.keys(), QStringList({"Siftwell/MRU/1", "Siftwell/MRU/2", "Siftwell/MRU/3"}));
    EXPECT_EQ(store.readString("Siftwell/MRU/1"), QString("/a"));
    EXPECT_EQ(store.readString("Siftwell/MRU/3"), QString("/c"));
}

TEST(RecentFiles, CaptionsNumberTheNameWithoutItsFolder)
{
    EXPECT_EQ(RecentFiles::captionOf(1, "/home/pupil/Data/Reach 1.ew"), "&1 Reach 1.ew");
    // An & inside the file name is doubled so that it is shown literally, while the leading &
    // marks the number as the menu shortcut.
    EXPECT_EQ(RecentFiles::captionOf(2, "/home/pupil/R&D.ew"), "&2 R&&D.ew");
    // Commas and semicolons pass through unchanged.
    EXPECT_EQ(RecentFiles::captionOf(4, "/tmp/a, b; c.qbs"), "&4 a, b; c.qbs");
}
