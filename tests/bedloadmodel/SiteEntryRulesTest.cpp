/*
 * Tests ViewOfSite and PostSite, which show a TQbSite's sieves, pebbles, means, distance and grid
 * reference as texts and read edited texts back into a new site. The fixture's Post helper takes
 * the texts of the view, lets a test edit some and posts them against that same view, so each test
 * states only its edits. A post returns either a site or a refusal whose fault names a grid, row
 * and column and carries a message. Defaults is the sieve set shared by StudySite and every view;
 * SetUp rebuilds it before each test.
 */
#include "bedloadmodel/SiteEntryRules.h"
#include "bedloadmodel/QbAConst.h"
#include "platform/BinStream.h"

#include "tests/bedloadmodel/SiteFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace SiteEntry;

const QLocale English(QLocale::English, QLocale::UnitedKingdom);

// The default set as a study holds it.
TDefSieveArray Defaults;

class SiteEntryRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from the startup set with every empty weight at 100. A full weight of
        // 100 then means a sieve weighed with no sediment, and any excess is grams of sediment.
        Defaults = StartupSieves();
        for (TDefSieveRec &entry : Defaults)
            entry.EmptyWeight = 100;
    }

    // Sieves phi -4..5 of 100 g, sediment on phi -1, 0 and 1; two pebbles.
    static TQbSite StudySite()
    {
        TQbSite site;
        site.InitSieves(Defaults);
        for (int i = 0; i < site.SieveCount(); ++i)
            site.SetFullWeight(i, 100);
        // Rows 3, 4 and 5 hold 10, 30 and 60 g over the empty 100, a total of 100 g. Their shares
        // are 10, 30 and 60 percent, and row 5 brings the cumulative share to 100.
        site.SetFullWeight(3, 110);
        site.SetFullWeight(4, 130);
        site.SetFullWeight(5, 160);
        site.AddZing({60, 40, 20});
        site.AddZing({30, 24, 6});
        site.FDistance = 2.5f;
        site.FGridRef = QByteArrayLiteral("NY100200");
        return site;
    }

    static QStringList Row(const SieveRowTexts &row) { return QStringList(row.begin(), row.end()); }
    static QStringList Row(const ZingRowTexts &row) { return QStringList(row.begin(), row.end()); }

    // Posts texts edited by edit from what the site shows.
    template <typename Edit> static PostResult Post(const TQbSite &site, Edit edit, const QLocale &locale = English)
    {
        // Posting against the same view the texts came from lets PostSite compare each text with
        // what was shown.
        const SiteView view = ViewOfSite(&site, Defaults, locale);
        EntryTexts typed = TextsOf(view);
        edit(typed);
        return PostSite(site, typed, view, locale);
    }
};

TEST_F(SiteEntryRules, ViewOfTheStudySite)
{
    const TQbSite site = StudySite();
    const SiteView view = ViewOfSite(&site, Defaults, English);
    ASSERT_EQ(view.sieves.size(), 10u);
    // Row 0 is phi -4, so the mesh is 2^4 = 16 mm. It is weighed at its empty 100, so sediment and
    // both shares are 0.00.
    EXPECT_EQ(Row(view.sieves[0]), QStringList({"16.000", "-4", "100.00", "100.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(Row(view.sieves[3]), QStringList({"2.000", "-1", "100.00", "110.00", "10.00", "10.00", "10.00"}));
    EXPECT_EQ(view.sieves[5][6], "100.00");
    EXPECT_EQ(Row(view.sieves[8]).mid(0, 2), QStringList({"0.063", "4"}));
    EXPECT_EQ(Row(view.sieves[9]).mid(0, 2), QStringList({"Residue", ">4"}));
    // Sample 2 follows the same pattern as Sample 1: mean (30+24+6)/3 = 20.00 and flatness
    // (30+24)/(2*6)*100 = 450.00.
    EXPECT_EQ(Row(view.zings[0]),
              QStringList({"Sample 1", "60.00", "40.00", "20.00", "40.00", "0.67", "0.50", "0.61", "250.00"}));
    EXPECT_EQ(Row(view.zings[1]),
              QStringList({"Sample 2", "30.00", "24.00", "6.00", "20.00", "0.80", "0.25", "0.54", "450.00"}));
    // Pebble rows after the last stored pebble, up to ZingRows, show no text at all.
    for (size_t row = 2; row < size_t(ZingRows); ++row)
        EXPECT_EQ(Row(view.zings[row]).join(QString()), QString()) << row;
    // The means are over both pebbles: size (40+20)/2 = 30.00, flatness (250+450)/2 = 350.00, and
    // sphericity about (0.606+0.543)/2 = 0.57.
    EXPECT_EQ(view.means.size, "Mean size = 30.00 mm");
    EXPECT_EQ(view.means.sphericity, "Mean sphericity index = 0.57");
    EXPECT_EQ(view.means.flatness, "Mean flatness index = 350.00");
    EXPECT_EQ(view.distance.text, "2.50");
    EXPECT_EQ(view.gridRef, "NY100200");
}

TEST_F(SiteEntryRules, ViewWithoutPebblesOrSite)
{
    TQbSite fresh;
    fresh.InitSieves(Defaults);
    const SiteView freshView = ViewOfSite(&fresh, Defaults, English);
    // With no pebbles the means show only their titles, with no value.
    EXPECT_EQ(freshView.means.size, "Mean size");
    EXPECT_EQ(freshView.means.sphericity, "Mean sphericity index");
    EXPECT_EQ(freshView.means.flatness, "Mean flatness index");
    EXPECT_EQ(Row(freshView.sieves[0]).mid(3).join(QString()), QString()) << "never weighed: blank";

    // Back to the startup set, whose empty weights show as 0.00 below. SetUp restores the 100s for
    // the next test.
    Defaults = StartupSieves();
    // A null site still gives the whole stack from Defaults, with only mesh, phi and empty weight
    // filled.
    const SiteView none = ViewOfSite(nullptr, Defaults, English);
    ASSERT_EQ(none.sieves.size(), 10u);
    EXPECT_EQ(Row(none.sieves[0]), QStringList({"16.000", "-4", "0.00", "", "", "", ""}));
    EXPECT_EQ(Row(none.sieves[9]), QStringList({"Residue", ">4", "0.00", "", "", "", ""}));
    EXPECT_EQ(none.distance.text, QString());
}

TEST_F(SiteEntryRules, NothingTypedPostsTheSameBytes)
{
    // 480.125, 2.345 and 60.004 all have more decimals than the two the view shows. Posting the
    // unchanged texts must still give the same bytes, so untouched cells keep their stored values
    // rather than the rounded text.
    TQbSite site = StudySite();
    site.SetFullWeight(4, 480.125f);
    site.FDistance = 2.345f;
    site.SetZing(0, {60.004f, 40, 20});
    const PostResult result = Post(site, [](EntryTexts &) {});
    ASSERT_TRUE(result.site) << result.refusal.fault.message.toStdString();
    EXPECT_EQ(SiteBytes(*result.site), SiteBytes(site));
}

// Each refusal names the cell at fault, says what is wrong there and ends
// with the program's own sentence; the place is where the page goes.
TEST_F(SiteEntryRules, RefusedPostsNameTheirCellAndChangeNothing)
{
    TQbSite site = StudySite();
    // A third pebble, 10/0/0, whose b and c are below the 0.1 a typed axis needs. The cases below
    // leave its row as shown unless they retype it.
    site.AddZing({10, 0, 0}); // from a file: kept while left as shown
    const QByteArray before = SiteBytes(site);
    // Worded with spaces here, unlike the a>=b>=c in the ReadAxes message.
    const QString order = QStringLiteral("You must have a >= b and b >= c");
    const struct {
        const char *what;
        std::function<void(EntryTexts &)> edit;
        MsgType type;
        int field, row, column;
        QString message;
    } cases[] = {
        {"full lighter than empty after a good row",
         [](EntryTexts &t) {
             // Row 1 at 150 is valid, so the refusal is for row 2's 99.5, just under the empty
             // 100. This refusal is Information, not Error.
             t.fullWeights[1] = "150";
             t.fullWeights[2] = "99.5";
         },
         MsgType::Information, SieveCells, 2, FullWeightColumn,
         "Row 3, full weight: 99.5 is less than the empty weight (100.00). " + FullWeightMessage},
        {"sieve letters", [](EntryTexts &t) { t.fullWeights[0] = "12a"; }, MsgType::Error, SieveCells, 0,
         FullWeightColumn, "Row 1, full weight: \"12a\" is not a number. " + NonNumericMessage},
        {"a letter comes before a lighter weight below it",
         [](EntryTexts &t) {
             // Row 1's 50 is lighter than its empty weight, yet the letters in row 5 are reported.
             // Texts that are not numbers are therefore checked in every row before weights are
             // compared.
             t.fullWeights[1] = "50";
             t.fullWeights[4] = "1x";
         },
         MsgType::Error, SieveCells, 4, FullWeightColumn,
         "Row 5, full weight: \"1x\" is not a number. " + NonNumericMessage},
        {"c above b",
         [](EntryTexts &t) {
             // Each side is quoted as its box's text: typed ones exactly as typed, and untouched
             // ones as shown, such as 30.00 for pebble 2's a in the next case.
             t.axes[2] = {"50", "35.5", "41.0"};
         },
         MsgType::Information, PebbleCells, 2, FirstAxisColumn + 2,
         "Pebble 3: c (41.0) is larger than b (35.5). " + order + "."},
        {"b above a", [](EntryTexts &t) { t.axes[1][1] = "31"; }, MsgType::Information, PebbleCells, 1,
         FirstAxisColumn + 1, "Pebble 2: b (31) is larger than a (30.00). " + order + "."},
        {"one axis cleared", [](EntryTexts &t) { t.axes[1][1].clear(); }, MsgType::Error, PebbleCells, 1,
         FirstAxisColumn + 1, "Pebble 2, b-axis: is empty. " + AxesMissingMessage},
        {"a row begun", [](EntryTexts &t) { t.axes[4][0] = "12"; }, MsgType::Error, PebbleCells, 4, FirstAxisColumn + 1,
         "Pebble 5, b-axis: is empty. " + AxesMissingMessage},
        {"letters", [](EntryTexts &t) { t.axes[0][0] = "x"; }, MsgType::Error, PebbleCells, 0, FirstAxisColumn,
         "Pebble 1, a-axis: \"x\" is not a number. " + NonNumericMessage},
        {"group separator", [](EntryTexts &t) { t.axes[0][0] = "1,5"; }, MsgType::Error, PebbleCells, 0,
         FirstAxisColumn, "Pebble 1, a-axis: \"1,5\" is not a number. " + NonNumericMessage},
        {"negative axis",
         [](EntryTexts &t) {
             t.axes[3] = {"91", "60", "-33"};
         },
         MsgType::Error, PebbleCells, 3, FirstAxisColumn + 2,
         "Pebble 4, c-axis: -33 is below 0.1. " + AxisTooSmallMessage},
        {"zero axis typed",
         [](EntryTexts &t) {
             // All three axes are 0, and the first box, a, is the one named.
             t.axes[3] = {"0", "0", "0"};
         },
         MsgType::Error, PebbleCells, 3, FirstAxisColumn, "Pebble 4, a-axis: 0 is below 0.1. " + AxisTooSmallMessage},
        {"axis too small to measure",
         [](EntryTexts &t) {
             // 0.00001 is above zero but still below 0.1, and the message repeats the text as
             // typed.
             t.axes[3] = {"101", "50", "0.00001"};
         },
         MsgType::Error, PebbleCells, 3, FirstAxisColumn + 2,
         "Pebble 4, c-axis: 0.00001 is below 0.1. " + AxisTooSmallMessage},
        {"zero axis retyped in a stored pebble", [](EntryTexts &t) { t.axes[2][1] = "0"; }, MsgType::Error, PebbleCells,
         2, FirstAxisColumn + 1, "Pebble 3, b-axis: 0 is below 0.1. " + AxisTooSmallMessage},
        {"empty distance", [](EntryTexts &t) { t.distance.clear(); }, MsgType::Error, DistanceBox, 0, 0,
         "Distance downstream: is empty"},
        {"malformed distance", [](EntryTexts &t) { t.distance = "2.5.1"; }, MsgType::Error, DistanceBox, 0, 0,
         "Distance downstream: \"2.5.1\" is not a number. " + NonNumericMessage},
    };
    // Every case posts against the same site and compares its bytes afterwards, so no refusal
    // changes the site for the next case.
    for (const auto &c : cases) {
        const PostResult result = Post(site, c.edit);
        EXPECT_FALSE(result.site) << c.what;
        const CellFault &fault = result.refusal.fault;
        EXPECT_EQ(result.refusal.type, c.type) << c.what;
        EXPECT_EQ(fault.place.grid, c.field) << c.what;
        EXPECT_EQ(fault.place.row, c.row) << c.what;
        EXPECT_EQ(fault.place.column, c.column) << c.what;
        EXPECT_EQ(fault.message, c.message) << c.what;
        EXPECT_EQ(SiteBytes(site), before) << c.what;
    }
    // The stored pebble with axes of 0, left as shown, posts as it is.
    const PostResult untouched = Post(site, [](EntryTexts &t) { t.axes[0][0] = "61"; });
    ASSERT_TRUE(untouched.site) << untouched.refusal.fault.message.toStdString();
    EXPECT_EQ(untouched.site->GetZing(2).C, 0.0f);
}

TEST_F(SiteEntryRules, AcceptedPosts)
{
    const TQbSite site = StudySite();

    // Every full weight emptied: weighed, no sediment anywhere.
    const PostResult emptied = Post(site, [](EntryTexts &t) {
        // Clearing a full weight differs from never weighing it: each sieve is stored at its empty
        // weight, with no share.
        for (QString &text : t.fullWeights)
            text.clear();
    });
    ASSERT_TRUE(emptied.site);
    for (int i = 0; i < emptied.site->SieveCount(); ++i) {
        const TSieveRec sieve = emptied.site->GetSieve(i);
        EXPECT_EQ(sieve.FullWeight, sieve.EmptyWeight) << i;
        EXPECT_EQ(sieve.Percent, 0) << i;
        EXPECT_EQ(sieve.CumPercent, 0) << i;
    }
    EXPECT_FALSE(emptied.site->HasSediment());

    // A full weight equal to the empty one, a pebble of equal axes, a new grid reference.
    const PostResult typed = Post(site, [](EntryTexts &t) {
        // A full weight equal to the empty one is allowed, and 5/5/5 meets a >= b >= c with ties.
        // It fills the empty third row, making three pebbles.
        t.fullWeights[0] = "100";
        t.axes[2] = {"5", "5", "5"};
        t.gridRef = QStringLiteral("SD\u20AC\u0141");
    });
    ASSERT_TRUE(typed.site);
    EXPECT_EQ(typed.site->ZingCount(), 3);
    // The grid reference is stored as bytes, so the typed text is converted and the result is
    // compared as a byte array.
    EXPECT_EQ(typed.site->FGridRef, QByteArrayLiteral("SD\x80?"));
}

TEST_F(SiteEntryRules, PebbleTableBecomesTheRowsRead)
{
    TQbSite site = StudySite();
    site.AddZing({10, 9, 8});
    // Clearing all three boxes of a row drops that pebble. Later rows move up, so 10/9/8 becomes
    // the second pebble.
    const PostResult result = Post(site, [](EntryTexts &t) { t.axes[1] = {"", "", ""}; });
    ASSERT_TRUE(result.site);
    ASSERT_EQ(result.site->ZingCount(), 2);
    EXPECT_EQ(result.site->GetZing(0).A, 60);
    EXPECT_EQ(result.site->GetZing(1).A, 10);

    // Pebbles beyond the grid's 50 rows are kept after them.
    TQbSite many = StudySite();
    // 2 pebbles plus 55 gives 57, more than the grid's rows. Those past the grid are appended
    // after the rows read, in their order, so the bytes match.
    for (int i = 0; i < 55; ++i)
        many.AddZing({float(i + 3), 2, 1});
    const PostResult kept = Post(many, [](EntryTexts &) {});
    ASSERT_TRUE(kept.site);
    EXPECT_EQ(kept.site->ZingCount(), 57);
    EXPECT_EQ(SiteBytes(*kept.site), SiteBytes(many));
}

TEST_F(SiteEntryRules, NewSitePostedWithNothingTypedIsWeighedEmpty)
{
    TQbSite site;
    site.InitSieves(Defaults);
    // A fresh site posted with nothing typed stores each unweighed sieve at its empty weight, 100
    // here.
    const PostResult result = Post(site, [](EntryTexts &) {});
    ASSERT_TRUE(result.site);
    for (int i = 0; i < result.site->SieveCount(); ++i)
        EXPECT_EQ(result.site->GetSieve(i).FullWeight, 100) << i;
}

TEST_F(SiteEntryRules, NumbersFollowTheLocale)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const TQbSite site = StudySite();
    // Row 3's full weight of 110 shows with a German decimal comma.
    EXPECT_EQ(ViewOfSite(&site, Defaults, german).sieves[3][3], "110,00");
    const PostResult result = Post(
        site,
        [](EntryTexts &t) {
            // In German "1,5" is one and a half. In English the same text was refused above as a
            // group separator.
            t.axes[2] = {"1,5", "1", "0,5"};
        },
        german);
    ASSERT_TRUE(result.site);
    EXPECT_EQ(result.site->GetZing(2).A, 1.5f);
}

} // namespace
