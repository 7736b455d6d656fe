/*
 * Tests the record-level arithmetic of sites: the shape indices of one pebble, the means over a
 * site's pebbles, the pan's phi label and the sediment shares of a sieve stack. Each test builds
 * sites directly through the fixtures or site methods and reads the computed values back. Only
 * LeftOutLine comes from the entry rules.
 */
#include "bedloadmodel/QbAConst.h"
#include "bedloadmodel/Qb_Objects.h"
#include "bedloadmodel/SiteEntryRules.h"
#include "tests/bedloadmodel/SiteFixtures.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

TEST(ShapeIndex, Table)
{
    // The sphericity values match the cube root of b*c/a^2; for 60/40/20, 40*20/3600 = 0.222,
    // whose cube root is 0.6057. Flatness is (a+b)/(2c)*100, so (60+40)/40*100 = 250. In the last
    // three cases an axis of 0 or below gives -1, except that c = 0 alone still gives sphericity
    // 0.
    const struct {
        TZingRec zing;
        float sphericity;
        float flatness;
    } cases[] = {
        {{60, 40, 20}, 0.605707f, 250},
        {{30, 24, 6}, 0.542884f, 450},
        {{40, 40, 40}, 1, 100},
        {{100, 50, 10}, 0.368403f, 750},
        {{60, 30, 25}, 0.592816f, 180},
        {{0, 0, 0}, -1, -1},
        {{10, 5, 0}, 0, -1},
        {{5, 3, -2}, -1, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.zing.A << "/" << c.zing.B << "/" << c.zing.C);
        EXPECT_NEAR(SphericityIndex(c.zing), c.sphericity, 1e-6);
        EXPECT_FLOAT_EQ(FlatnessIndex(c.zing), c.flatness);
    }
}

// A pebble with an axis not above 0 (only a file from elsewhere holds one)
// leaves all three means alike, so they describe the same pebbles.
TEST(PebbleMeans, LeaveOutPebblesWithAnAxisNotAbove0)
{
    // The set's sizes 40, 20 and 40 average 33.33, and its flatness (250+450+100)/3 = 266.67.
    // Adding 91/60/33, of size 61.33, gives (40+20+40+61.33)/4 = 40.33.
    const std::vector<TZingRec> set = {Pebble604020, Pebble30246, Pebble404040};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Negative, NaN and 0.00005 axes are left out as well, so more than zero is excluded. A site
    // with no usable pebble gives -1 for every mean.
    const struct {
        std::vector<TZingRec> extra;
        bool withSet;
        float size, sphericity, flatness;
        int leftOut;
    } cases[] = {
        {{}, true, 33.333332f, 0.716197f, 266.666656f, 0},
        {{{0, 0, 0}}, true, 33.333332f, 0.716197f, 266.666656f, 1},
        {{{10, 5, 0}}, true, 33.333332f, 0.716197f, 266.666656f, 1},
        {{{91, 60, -33}}, true, 33.333332f, 0.716197f, 266.666656f, 1},
        {{{-91, 60, 33}, {91, nan, 33}, {91, 60, 0.00005f}}, true, 33.333332f, 0.716197f, 266.666656f, 3},
        {{{91, 60, 33}}, true, 40.333332f, 0.692315f, 257.196960f, 0},
        {{{0, 0, 0}}, false, -1, -1, -1, 1},
        {{}, false, -1, -1, -1, 0},
    };
    for (const auto &c : cases) {
        TQbBaseSite site;
        if (c.withSet)
            for (const TZingRec &z : set)
                site.AddZing(z);
        for (const TZingRec &z : c.extra)
            site.AddZing(z);
        SCOPED_TRACE(testing::Message() << site.ZingCount() << " pebbles, last c "
                                        << site.GetZing(site.ZingCount() - 1).C);
        EXPECT_FLOAT_EQ(site.MeanSize(), c.size);
        EXPECT_NEAR(site.MeanSphericity(), c.sphericity, 1e-6);
        EXPECT_FLOAT_EQ(site.MeanFlatness(), c.flatness);
        EXPECT_EQ(site.PebblesLeftOut(), c.leftOut);
        // LeftOutLine is blank exactly when no pebble was left out.
        EXPECT_EQ(SiteEntry::LeftOutLine(&site).isEmpty(), c.leftOut == 0);
    }
    TQbBaseSite twoLeftOut;
    twoLeftOut.AddZing({10, 5, 0});
    twoLeftOut.AddZing({91, 60, -33});
    // Two left-out pebbles give the plural sentence, and a null site gives an empty line.
    EXPECT_EQ(SiteEntry::LeftOutLine(&twoLeftOut),
              "2 pebbles have an axis too small to measure and are left out of the means.");
    EXPECT_EQ(SiteEntry::LeftOutLine(nullptr), "");
}

// The pan is labelled by the finest sieve above it, also after the set lost
// its last sieve.
TEST(PanLabel, NamesTheFinestSieveLeft)
{
    // The set's last entry is taken as the pan and is named by the phi before it. With phi 4 gone,
    // 3 is named, and {-2, 0, 9} names 0. A lone pan names 4, and an empty set gives 0.
    const struct {
        std::vector<int32_t> phis;
        int32_t named;
    } cases[] = {
        {{-2, -1, 0, 1, 2, 3, 4, 5}, 4},
        {{-2, -1, 0, 1, 2, 3, 5}, 3}, // phi 4 removed
        {{-2, 0, 9}, 0},
        {{5}, 4},
        {{}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.phis.size() << " sizes");
        TDefSieveArray set;
        for (int32_t phi : c.phis)
            set.push_back({phi, 100});
        EXPECT_EQ(PanLabelPhi(set), c.named);
        TQbSite site;
        site.InitSieves(set);
        // The free function and the site's method must agree for the same set.
        EXPECT_EQ(site.PanLabelPhi(), c.named);
    }
}

TEST(Percentages, FullyWeighedStack)
{
    const TQbSimSite site = Stack5km();
    // Sediment is full minus empty per sieve. The excesses 0.03, 69.32, 435.00, 345.81, 114.20,
    // 24.62, 7.15 and 3.59 sum to 999.72, so sieve 3 holds 435/999.72 = 43.51 percent.
    EXPECT_NEAR(site.TotalSediment(), 999.7200, 1e-4);
    EXPECT_NEAR(site.GetSieve(0).Percent, 0, 1e-4);
    EXPECT_NEAR(site.GetSieve(1).Percent, 0.0030, 1e-4);
    EXPECT_NEAR(site.GetSieve(2).Percent, 6.9339, 1e-4);
    EXPECT_NEAR(site.GetSieve(2).CumPercent, 6.9369, 1e-4);
    EXPECT_NEAR(site.GetSieve(3).Percent, 43.5122, 1e-4);
    EXPECT_NEAR(site.GetSieve(4).CumPercent, 85.0398, 1e-4);
    EXPECT_NEAR(site.GetSieve(10).CumPercent, 100.0000, 1e-4);
}

// Unweighed sieves add nothing to the total and get no share, so a part-weighed
// stack never shows negative shares or cumulative values above 100.
TEST(Percentages, UnweighedSievesCountForNothing)
{
    const TQbSimSite full = Stack5km();

    TQbSimSite panOpen = Stack5km();
    // A full weight of -1 marks a sieve unweighed. The pan held no sediment here, so unweighing it
    // changes neither the total nor any other share.
    panOpen.SetFullWeight(10, -1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(panOpen.GetSieve(i).Percent, full.GetSieve(i).Percent) << i;
        EXPECT_EQ(panOpen.GetSieve(i).CumPercent, full.GetSieve(i).CumPercent) << i;
    }
    EXPECT_EQ(panOpen.GetSieve(10).Percent, 0.0f);

    TQbSimSite lastThreeOpen = Stack5km();
    for (int i = 8; i <= 10; ++i)
        lastThreeOpen.SetFullWeight(i, -1);
    // Sieves 9 and 10 held nothing, so unweighing 8 to 10 removes only sieve 8's 3.59 g: 999.72 -
    // 3.59 = 996.13. Sieve 3 rises to 435/996.13 = 43.67 percent.
    EXPECT_NEAR(lastThreeOpen.TotalSediment(), 996.1300, 1e-4);
    EXPECT_NEAR(lastThreeOpen.GetSieve(3).Percent, 43.6690, 1e-4);
    for (int i = 7; i <= 10; ++i)
        EXPECT_NEAR(lastThreeOpen.GetSieve(i).CumPercent, 100.0000, 1e-4) << i;
    for (int i = 8; i <= 10; ++i)
        EXPECT_EQ(lastThreeOpen.GetSieve(i).Percent, 0.0f) << i;
}

TEST(Percentages, NoSedimentGivesZeros)
{
    TQbSimSite unweighed;
    unweighed.InitSieves(-5, 5);
    EXPECT_EQ(unweighed.TotalSediment(), 0.0f);

    TQbSimSite tiny;
    tiny.InitSieves(0, 1);
    tiny.SetFullWeight(0, 391.0f);
    tiny.SetFullWeight(1, 341.0f);
    // Sieve 1 sits at its empty 341 and holds nothing, so the whole total is sieve 0's tiny
    // excess.
    tiny.SetFullWeight(0, 391.0001f); // 391.0001 is stored as 391.00009, total below 1e-4

    TQbSimSite stale = Stack5km(); // percentages from a real total, then all unweighed
    // Unweighing every sieve after the shares were set must reset them to 0, not leave the old
    // values.
    for (int i = 0; i < 11; ++i)
        stale.SetFullWeight(i, -1);

    for (const TQbSimSite *site : {&unweighed, &tiny, &stale}) {
        for (int i = 0; i < site->SieveCount(); ++i) {
            EXPECT_EQ(site->GetSieve(i).Percent, 0.0f);
            EXPECT_EQ(site->GetSieve(i).CumPercent, 0.0f);
        }
    }

    tiny.SetFullWeight(0, 391.0002f); // just above the threshold: shares again
    // 0.0002 over the empty weight clears the threshold, and as the only sediment sieve 0 takes
    // all of it.
    EXPECT_EQ(tiny.GetSieve(0).Percent, 100.0f);
}

TEST(InitSieves, GravelonStackUnweighed)
{
    TQbSimSite site;
    site.InitSieves(-5, 5);
    ASSERT_EQ(site.SieveCount(), 11);
    for (int i = 0; i < 11; ++i) {
        const TSieveRec s = site.GetSieve(i);
        EXPECT_EQ(s.Phi, i - 5);
        // Empty weights come from EmptySieveWeight by phi. Full weights start at -1, unweighed,
        // with no shares.
        EXPECT_EQ(s.EmptyWeight, EmptySieveWeight(i - 5));
        EXPECT_EQ(s.FullWeight, -1.0f);
        EXPECT_EQ(s.Percent, 0.0f);
        EXPECT_EQ(s.CumPercent, 0.0f);
    }
}
