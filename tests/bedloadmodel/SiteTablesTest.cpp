// Index rules of the site tables and copying between sites.
#include "bedloadmodel/Qb_Objects.h"
#include "platform/BinStream.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Model and texture follow the argument, so rows made by different calls can be told apart; fields
// not set keep the type's defaults.
TRockInfo Rock(int model)
{
    TRockInfo rock;
    rock.Model = model;
    rock.Texture = model + 1;
    rock.ScaleX = 0.5f;
    rock.AxisA = 2;
    rock.AxisC = 0;
    return rock;
}

// A Gravelon site with 3 sieves and 3 pebbles with their rocks.
TQbSimSite SampleSite()
{
    TQbSimSite site;
    site.SetDistance(4.5f);
    site.InitSieves(3, 5);
    // Only sieve row 0 gets a weight; rows 1 and 2 keep what InitSieves gave them.
    site.SetFullWeight(0, 300);
    for (int i = 0; i < 3; ++i) {
        site.AddZing({30.0f + i, 20, 10});
        site.AddRockInfo(Rock(i));
    }
    return site;
}

// Writes the whole site through SaveToStream, so two sites can be compared on everything they
// store in one step.
QByteArray Bytes(const TQbBaseSite &site)
{
    BinWriter writer;
    site.SaveToStream(writer);
    return writer.data();
}

// Compares all eight fields exactly, which works because the tests only store values and read them
// back.
bool SameRock(const TRockInfo &a, const TRockInfo &b)
{
    return a.Model == b.Model && a.Texture == b.Texture && a.ScaleX == b.ScaleX && a.ScaleY == b.ScaleY
        && a.ScaleZ == b.ScaleZ && a.AxisA == b.AxisA && a.AxisB == b.AxisB && a.AxisC == b.AxisC;
}

} // namespace

// Every indexed operation at -1, at the count and beyond it: reads give the
// neutral row; writes change nothing, except that SetZing and SetRockInfo
// append one row for any index past the end.
TEST(SiteTables, IndexRulesOutsideTheTables)
{
    using Edit = std::function<void(TQbSimSite &, int)>;
    const struct {
        const char *name;
        Edit apply;
        std::function<void(TQbSimSite &)> append; // empty: the site stays as it was
    } writes[] = {
        {"SetFullWeight", [](TQbSimSite &s, int i) { s.SetFullWeight(i, 999); }, {}},
        {"SetZing",
         [](TQbSimSite &s, int i) {
             s.SetZing(i, {7, 6, 5});
         },
         [](TQbSimSite &s) {
             s.AddZing({7, 6, 5});
         }},
        {"DeleteZing", [](TQbSimSite &s, int i) { s.DeleteZing(i); }, {}},
        {"SetRockInfo", [](TQbSimSite &s, int i) { s.SetRockInfo(i, Rock(9)); },
         [](TQbSimSite &s) { s.AddRockInfo(Rock(9)); }},
    };
    const TQbSimSite original = SampleSite();
    for (int index : {-1, 3, 8}) { // every table has 3 rows
        // Reads are checked first on the unchanged original, then each write runs on a fresh
        // sample site.
        SCOPED_TRACE(testing::Message() << "index " << index);

        const TSieveRec sieve = original.GetSieve(index);
        EXPECT_TRUE(sieve.Phi == 0 && sieve.EmptyWeight == 0 && sieve.FullWeight == 0 && sieve.Percent == 0
                    && sieve.CumPercent == 0);
        EXPECT_EQ(original.GetEmptyWeight(index), 0.0f);
        const TZingRec zing = original.GetZing(index);
        EXPECT_TRUE(zing.A == 0 && zing.B == 0 && zing.C == 0);
        // The neutral rock read outside the table is not all zeros; it matches this exact row.
        EXPECT_TRUE(SameRock(original.GetRockInfo(index), TRockInfo{0, 0, 1, 1, 1, 0, 1, 2}));

        for (const auto &write : writes) {
            SCOPED_TRACE(write.name);
            TQbSimSite site = SampleSite();
            write.apply(site, index);
            TQbSimSite expected = SampleSite();
            // For 3 and for 8 alike, the expected site gets exactly one appended row, so a write
            // far past the end never pads the gap; for -1 nothing is appended.
            if (write.append && index >= 0)
                write.append(expected);
            // Comparing whole streams also shows that a refused write touched no other table.
            EXPECT_EQ(Bytes(site), Bytes(expected));
        }
    }
}

TEST(SiteTables, InsideTheTables)
{
    TQbSimSite site = SampleSite();
    site.SetZing(1, {9, 8, 7});
    site.SetRockInfo(1, Rock(12));
    EXPECT_EQ(site.GetZing(1).B, 8.0f);
    EXPECT_EQ(site.GetRockInfo(1).Model, 12);
    // Sieve row 2 was never given a weight here, yet it reads back a non-zero empty weight.
    EXPECT_EQ(site.GetEmptyWeight(2), 268.5f);
    site.SetFullWeight(1, 341);
    EXPECT_EQ(site.GetSieve(1).FullWeight, 341.0f);
    // Writing inside the tables replaces rows, so the pebble count stays 3.
    EXPECT_EQ(site.ZingCount(), 3);
}

TEST(SiteTables, SimDeleteZingRemovesPebbleAndRockTogether)
{
    TQbSimSite site = SampleSite();
    // Deleting pebble 1 takes rock 1 with it, so pebbles 30 and 32 keep their own rocks 0 and 2.
    site.DeleteZing(1);
    ASSERT_EQ(site.ZingCount(), 2);
    ASSERT_EQ(site.RockCount(), 2);
    EXPECT_EQ(site.GetZing(0).A, 30.0f);
    EXPECT_EQ(site.GetZing(1).A, 32.0f);
    EXPECT_EQ(site.GetRockInfo(0).Model, 0);
    EXPECT_EQ(site.GetRockInfo(1).Model, 2);

    // A file from elsewhere may hold fewer rock rows than pebbles: a pebble
    // without one still goes.
    site.AddZing({40, 30, 20});
    // The site now holds 3 pebbles and 2 rocks; deleting pebble 2, which has no rock row, removes
    // only the pebble.
    site.DeleteZing(2);
    EXPECT_EQ(site.ZingCount(), 2);
    EXPECT_EQ(site.RockCount(), 2);

    TQbBaseSite base;
    base.AddZing({1, 1, 1});
    base.AddZing({2, 2, 2});
    // On a base site the later pebble simply moves down to index 0.
    base.DeleteZing(0);
    ASSERT_EQ(base.ZingCount(), 1);
    EXPECT_EQ(base.GetZing(0).A, 2.0f);
}

TEST(SiteTables, ZingExistsWithinATenThousandth)
{
    const TQbSimSite site = SampleSite();
    // Each of A, B and C may differ by up to 0.0001: 31.00005 is 0.00005 from pebble 1's 31 and
    // matches, while 31.0002 is 0.0002 away and does not.
    EXPECT_TRUE(site.ZingExists({31.00005f, 20, 10}));
    EXPECT_TRUE(site.ZingExists({32, 20, 9.99995f}));
    EXPECT_FALSE(site.ZingExists({31.0002f, 20, 10}));
    EXPECT_FALSE(site.ZingExists({31, 20.0002f, 10}));
    // A site without pebbles finds none.
    EXPECT_FALSE(TQbBaseSite().ZingExists({0, 0, 0}));
}

TEST(SiteAssign, CopiesDeeplyAndKeepsWhatTheSourceLacks)
{
    const TQbSimSite source = SampleSite();

    TQbSimSite untouched = SampleSite();
    // A null source leaves the site as it was rather than clearing it.
    untouched.Assign(nullptr);
    EXPECT_EQ(Bytes(untouched), Bytes(source));

    TQbSimSite copy;
    copy.Assign(&source);
    EXPECT_EQ(Bytes(copy), Bytes(source));
    // Editing the copy in every table must not reach the source, so the copy owns tables of its
    // own.
    copy.SetZing(0, {1, 1, 1});
    copy.SetRockInfo(0, Rock(16));
    copy.SetFullWeight(0, 310);
    copy.SetDistance(1);
    EXPECT_EQ(Bytes(source), Bytes(SampleSite()));

    TQbBaseSite base;
    base.AddZing({5, 4, 3});
    TQbSimSite fromBase = SampleSite();
    // A base source replaces the sieve and pebble tables. The distance and the rock rows, which it
    // does not bring, stay as they were.
    fromBase.Assign(&base);
    EXPECT_EQ(fromBase.SieveCount(), 0);
    ASSERT_EQ(fromBase.ZingCount(), 1);
    EXPECT_EQ(fromBase.GetZing(0).A, 5.0f);
    EXPECT_EQ(fromBase.Distance(), 4.5f);
    ASSERT_EQ(fromBase.RockCount(), 3);
    EXPECT_TRUE(SameRock(fromBase.GetRockInfo(2), Rock(2)));

    TQbSimSite self = SampleSite();
    // Assigning a site to itself must leave it whole, not empty it while copying.
    self.Assign(&self);
    EXPECT_EQ(Bytes(self), Bytes(source));

    TQbBaseSite baseFromSim;
    baseFromSim.Assign(&source);
    EXPECT_EQ(baseFromSim.ZingCount(), 3);
    // The base copy takes the three pebbles but not the distance, which stays 0.
    EXPECT_EQ(baseFromSim.Distance(), 0.0f);
}
