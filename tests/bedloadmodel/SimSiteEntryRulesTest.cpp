/*
 * Checks the entry rules and grid texts of a simulated sieve site. ReadAxes turns three typed axis
 * texts into a pebble or a refusal, and PostSieves turns the sieve grid's full-weight column back
 * into a site. The sieve tests use postAsShownWith: it builds the rows SieveRows shows, keeps each
 * shown cell, retypes chosen rows and posts the lot, so a test states only the cells a user
 * changed. Other tests cover the row texts of pebbles and sieves, finding a site by track
 * position, the status line and which site buttons are enabled when idle.
 */
#include "bedloadmodel/SiteEntryRules.h"

#include "bedloadmodel/GravelonDistance.h"
#include "platform/BinStream.h"

#include "tests/bedloadmodel/SiteFixtures.h"

#include <gtest/gtest.h>

using namespace SiteEntry;

namespace {

const QLocale english(QLocale::English, QLocale::UnitedKingdom);
const QLocale german(QLocale::German, QLocale::Germany);
// The stack runs phi -5 to 5, so phi 0 is index 5 of 11 rows. Its empty weight is 391.00, and the
// sieve tests below type against that value.
constexpr int PhiZeroRow = 5; // phi -5 .. 5

// A sieve site beyond 3 km with Gravelon's stack, nothing weighed.
TQbSimSite sieveSite()
{
    TQbSimSite site;
    // Only the distance and the stack are set and no full weight is given, so every sieve starts
    // unweighed.
    site.SetDistance(3.025f);
    site.InitSieves(-5, 5);
    return site;
}

// The post of a grid as ShowSite filled it, with some cells retyped.
SievePost postAsShownWith(const TQbSimSite &site, const std::map<int, QString> &retyped,
                          const QLocale &locale = english)
{
    const std::vector<SieveRowView> rows = SieveRows(site, 5, GravelonPolicy(), locale);
    QStringList typed;
    std::vector<ShownCell> shown;
    for (const SieveRowView &row : rows) {
        // The typed column starts as exactly what each row shows. row.full is kept beside it so
        // the post can compare each typed text with what was on screen.
        typed << row.texts[FullWeightColumn];
        shown.push_back(row.full);
    }
    // Retyped rows overwrite the shown text by row index: row 0 is phi -5 and PhiZeroRow is phi 0.
    for (const auto &[row, text] : retyped)
        typed[row] = text;
    return PostSieves(site, typed, shown, locale);
}

QString joined(const ZingRowTexts &texts)
{
    // Joins every cell with one space, so blank cells appear as runs of spaces in the expected
    // strings.
    QStringList list(texts.begin(), texts.end());
    return list.join(QLatin1Char(' '));
}

} // namespace

TEST(PebbleEntry, ChecksTheThreeAxesInTheUsersNotation)
{
    // Each case gives the three boxes, the locale to read them in, the outcome, the box blamed and
    // the full message. Accepted cases leave axis and message unused.
    struct Case {
        const char *a, *b, *c;
        const QLocale &locale;
        AxesRead read;
        int axis; // the box at fault, 0 for a
        QString message;
    };
    const Case cases[] = {
        {"40", "40", "40", english, AxesRead::Accepted, 0, {}},
        {"0", "0", "0", english, AxesRead::TooSmall, 0, "Pebble 7, a-axis: 0 is below 0.1. " + AxisTooSmallMessage},
        {"91", "60", "-33", english, AxesRead::TooSmall, 2,
         "Pebble 7, c-axis: -33 is below 0.1. " + AxisTooSmallMessage},
        {"91", "60", "0.09", english, AxesRead::TooSmall, 2,
         "Pebble 7, c-axis: 0.09 is below 0.1. " + AxisTooSmallMessage},
        {"91", "60", "0.1", english, AxesRead::Accepted, 0, {}},
        {"40", "41", "20", english, AxesRead::WrongOrder, 1,
         "Pebble 7: b (41) is larger than a (40). You must have a>=b>=c."},
        {"40", "", "20", english, AxesRead::Missing, 1, "Pebble 7, b-axis: is empty. " + AxesMissingMessage},
        {".", "40", "20", english, AxesRead::NotNumeric, 0,
         "Pebble 7, a-axis: \".\" is not a number. " + AxesNotNumericMessage},
        // an empty box is reported before a box that is not a number
        {".", "", "20", english, AxesRead::Missing, 1, "Pebble 7, b-axis: is empty. " + AxesMissingMessage},
        {"40,5", "40", "3,25", german, AxesRead::Accepted, 0, {}},
        {"40.5", "40", "20", german, AxesRead::NotNumeric, 0,
         "Pebble 7, a-axis: \"40.5\" is not a number. " + AxesNotNumericMessage},
    };
    // Row 6 is passed in every case and each message names Pebble 7. The message therefore counts
    // one higher than the row passed, while place.row keeps it as passed.
    for (const Case &c : cases) {
        const PebbleEntry entry = ReadAxes(c.a, c.b, c.c, 6, c.locale);
        EXPECT_EQ(entry.read, c.read) << c.a << "/" << c.b << "/" << c.c;
        if (c.read == AxesRead::Accepted)
            continue;
        EXPECT_EQ(entry.refusal.fault.message, c.message) << c.a << "/" << c.b << "/" << c.c;
        EXPECT_EQ(entry.refusal.fault.place.grid, AxisBoxes);
        EXPECT_EQ(entry.refusal.fault.place.row, 6);
        // The blamed box is FirstAxisColumn plus 0, 1 or 2 for a, b and c. In the wrong-order case
        // it is b, the larger of the pair, that is blamed.
        EXPECT_EQ(entry.refusal.fault.place.column, FirstAxisColumn + c.axis) << c.a << "/" << c.b << "/" << c.c;
        EXPECT_EQ(entry.refusal.type, MsgType::Error);
    }
    // In the German locale the comma is the decimal separator, so "40,5" reads as 40.5 and "3,25"
    // as 3.25. "40.5" is refused there, as the last case above shows.
    const PebbleEntry comma = ReadAxes("40,5", "40", "3,25", 0, german);
    EXPECT_EQ(comma.zing.A, 40.5f);
    EXPECT_EQ(comma.zing.C, 3.25f);
}

TEST(SievePost, StoresTypedWeightsAndEmptyCellsAsSievesWithoutSediment)
{
    const TQbSimSite site = sieveSite();
    // Row 5 gets 391, equal to its empty weight, and row 0 gets 500 against an empty 480.00. Only
    // row 0 holds sediment: 500 - 480 = 20 g.
    const SievePost post = postAsShownWith(site, {{PhiZeroRow, "391"}, {0, "500"}});
    ASSERT_TRUE(post.site) << post.refusal->fault.message.toStdString();
    EXPECT_EQ(post.site->GetSieve(PhiZeroRow).FullWeight, 391.0f); // 391 empty: no sediment
    // Row 1 was shown blank and left blank, and a blank full weight is stored as the empty weight,
    // not as unweighed.
    EXPECT_EQ(post.site->GetSieve(1).FullWeight, post.site->GetSieve(1).EmptyWeight);
    EXPECT_EQ(post.site->GetSieve(0).FullWeight, 500.0f);
    // With 20 g as the only sediment, the total is 20 and row 0 takes 20/20 = 100 percent.
    EXPECT_FLOAT_EQ(post.site->TotalSediment(), 20.0f);
    EXPECT_FLOAT_EQ(post.site->GetSieve(0).Percent, 100.0f);
}

TEST(SievePost, ARefusedPostChangesNothing)
{
    struct Case {
        std::map<int, QString> typed;
        QString error;
    };
    // 390 is lighter than the 391.00 empty weight of the phi 0 sieve, which the post refuses.
    const QString lighter = "Row 6, full weight: 390 is less than the empty weight (391.00). " + FullWeightMessage;
    const Case cases[] = {
        {{{PhiZeroRow, "390"}}, lighter},
        {{{0, "500"}, {PhiZeroRow, "390"}}, lighter}, // an earlier row held a new weight
        {{{0, "500"}, {PhiZeroRow, "."}}, "Row 6, full weight: \".\" is not a number. " + NonNumericMessage},
    };
    for (const Case &c : cases) {
        // Each case uses a fresh site, so a refusal is checked against the bytes that same site
        // held before posting.
        const TQbSimSite site = sieveSite();
        const QByteArray before = SiteBytes(site);
        const SievePost post = postAsShownWith(site, c.typed);
        EXPECT_FALSE(post.site);
        ASSERT_TRUE(post.refusal);
        EXPECT_EQ(post.refusal->fault.message, c.error);
        EXPECT_EQ(post.refusal->type, MsgType::Error);
        EXPECT_EQ(post.refusal->fault.place.grid, SieveCells);
        EXPECT_EQ(post.refusal->fault.place.row, PhiZeroRow);
        EXPECT_EQ(post.refusal->fault.place.column, FullWeightColumn);
        // The second case's row 0 held a valid new weight, yet the bytes are unchanged, so a
        // refused post stores none of its rows.
        EXPECT_EQ(SiteBytes(site), before);
    }
}

TEST(SievePost, AnUntouchedGridKeepsEveryWeightExactly)
{
    TQbSimSite site = sieveSite();
    // 480.125 and 458.0625 are exact in binary floating point but have more decimals than the
    // grid's two. Retyping the shown text would change them, so leaving the grid untouched must
    // keep them bit for bit.
    site.SetFullWeight(0, 480.125f);
    site.SetFullWeight(3, 458.0625f);
    site.SetFullWeight(PhiZeroRow, 391.0f);
    // Both locales must give the same bytes, so the separator used for display never reaches the
    // stored value.
    for (const QLocale &locale : {english, german}) {
        const SievePost post = postAsShownWith(site, {}, locale);
        ASSERT_TRUE(post.site);
        // rows not weighed show empty and post the empty weight, as a sieve without sediment
        TQbSimSite expected = site;
        // Unweighed rows show blank, and posting a blank stores the empty weight. The expected
        // site sets those rows the same way before the byte comparison.
        for (int k = 0; k < expected.SieveCount(); ++k)
            if (expected.GetSieve(k).FullWeight <= 0)
                expected.SetFullWeight(k, expected.GetEmptyWeight(k));
        EXPECT_EQ(SiteBytes(*post.site), SiteBytes(expected));
        EXPECT_EQ(post.site->GetSieve(0).FullWeight, 480.125f);
    }
}

TEST(SievePost, FollowsTheLocaleDecimalSeparator)
{
    const TQbSimSite site = sieveSite();
    // German reads the comma as the decimal point, giving 391.5. The same text with a point is not
    // a number in that locale.
    const SievePost comma = postAsShownWith(site, {{PhiZeroRow, "391,5"}}, german);
    ASSERT_TRUE(comma.site);
    EXPECT_EQ(comma.site->GetSieve(PhiZeroRow).FullWeight, 391.5f);
    const SievePost point = postAsShownWith(site, {{PhiZeroRow, "391.5"}}, german);
    ASSERT_TRUE(point.refusal);
    EXPECT_EQ(point.refusal->fault.message, "Row 6, full weight: \"391.5\" is not a number. " + NonNumericMessage);
}

TEST(GridTexts, PebbleRowsShowWholeAxesAndTwoDecimalRatios)
{
    // For 60/40/20 the texts are the row number, the whole axes, then the mean (60+40+20)/3 =
    // 40.00, b/a = 0.67, c/b = 0.50, sphericity 0.61 and flatness (60+40)/(2*20)*100 = 250.00.
    EXPECT_EQ(joined(ZingRow(1, {60, 40, 20}, GravelonPolicy(), english)), "1 60 40 20 40.00 0.67 0.50 0.61 250.00");
    // Halves go to the even neighbour: 40.5 gives 40 and 41.5 gives 42.
    EXPECT_EQ(WholeNumber(40.5f, english), "40");
    EXPECT_EQ(WholeNumber(41.5f, english), "42");
    // degenerate pebbles leave the ratios and indices blank
    EXPECT_EQ(joined(ZingRow(2, {0, 0, 0}, GravelonPolicy(), english)), "2 0 0 0     ");
}

TEST(GridTexts, SieveRowsOfTheStack)
{
    TQbSimSite site = sieveSite();
    site.SetFullWeight(PhiZeroRow, 401.0f);
    // A German view, so every decimal uses a comma. Row 5 is weighed at 401 against its empty 391.
    const std::vector<SieveRowView> rows = SieveRows(site, 5, GravelonPolicy(), german);
    ASSERT_EQ(rows.size(), 11u);
    // The first text is the mesh in mm, 2 to the power of minus phi. Phi -5 gives 32, and phi 4
    // gives 0.0625, shown to three places.
    EXPECT_EQ(rows[0].texts[0], "32,000");
    EXPECT_EQ(rows[9].texts[0], "0,063");
    EXPECT_EQ(rows[9].texts[1], "4");
    // The eleventh row is the pan, named Residue. Its phi label >4 comes from the finest sieve
    // above it.
    EXPECT_EQ(rows[10].texts[0], "Residue");
    EXPECT_EQ(rows[10].texts[1], ">4");
    // For phi 0 the row reads: mesh 1, phi 0, empty 391, full 401, sediment 401 - 391 = 10. As the
    // only sediment, both its share and its cumulative share are 100.
    const std::array<QString, SieveColumns> weighed = {"1,000", "0", "391,00", "401,00", "10,00", "100,00", "100,00"};
    EXPECT_EQ(rows[PhiZeroRow].texts, weighed);
    EXPECT_EQ(rows[0].texts[FullWeightColumn], ""); // not weighed

    QStringList empties;
    // EmptyStackRows lists only the stack's empty weights; the full-weight column is blank in
    // every row.
    for (const SieveRowView &row : EmptyStackRows(-5, 5, english)) {
        empties << row.texts[2];
        EXPECT_TRUE(row.texts[3].isEmpty());
    }
    EXPECT_EQ(empties.join(' '), "480.00 476.50 488.00 458.00 441.50 391.00 341.00 303.50 294.00 287.50 268.50");
}

TEST(Sites, FindSiteNearAnswersAtTheSameTrackPositionOnly)
{
    // The same checks run for max 400 and 500. Positions one step off a stored site, 61 and 39,
    // find nothing, so the lookup never falls back to the nearest site.
    for (const int max : {400, 500}) {
        SiteListOf<TQbSimSite> sites;
        for (const int position : {40, 60}) {
            auto site = std::make_unique<TQbSimSite>();
            site->SetDistance(DistanceKm(position, max));
            sites.append(QStringLiteral("Site"), std::move(site));
        }
        // 60 matches the second site, so the answer is its index 1; no match gives -1.
        EXPECT_EQ(FindSiteNear(sites, DistanceKm(60, max)), 1) << max;
        EXPECT_EQ(FindSiteNear(sites, DistanceKm(61, max)), -1) << max;
        EXPECT_EQ(FindSiteNear(sites, DistanceKm(39, max)), -1) << max;
    }
}

TEST(Sites, StatusTexts)
{
    // The first argument picks the wording (2 new, 1 editing, 0 browsing). The second is shown
    // plus one as the site number, and -1 gives an empty line.
    EXPECT_EQ(StatusText(2, 4), "Editing data for new site");
    EXPECT_EQ(StatusText(1, 4), "Editing data for site 5");
    EXPECT_EQ(StatusText(0, 0), "Browsing data for site 1");
    EXPECT_EQ(StatusText(0, -1), "");
}

TEST(Sites, IdleEnablingOfTheSiteButtons)
{
    struct Case {
        int32_t selected, count;
        uint8_t editState;
        int32_t pebbleRow, zings;
        SiteButtonsEnabled expected; // editSite, moveUp, moveDown, deleteSite, deletePebble
    };
    // With editState 0 the site buttons follow the selection: moveUp is off on the first site and
    // moveDown on the last. With editState 1 or 3 every site button is off, and deletePebble is on
    // only for a pebble row from 1 to zings while a site is selected.
    const Case cases[] = {
        {-1, 0, 0, 0, 0, {false, false, false, false, false}},
        {-1, 3, 0, 0, 0, {false, false, false, false, false}}, // sites, none highlighted
        {0, 3, 0, 1, 2, {true, false, true, true, false}},
        {1, 3, 0, 1, 2, {true, true, true, true, false}},
        {2, 3, 0, 1, 2, {true, true, false, true, false}},
        {1, 3, 1, 1, 2, {false, false, false, false, true}},
        {1, 3, 3, 2, 2, {false, false, false, false, true}},
        {1, 3, 1, 3, 2, {false, false, false, false, false}},  // beyond the last pebble
        {1, 3, 1, 0, 2, {false, false, false, false, false}},  // the heading row
        {-1, 3, 1, 1, 2, {false, false, false, false, false}}, // no site selected
    };
    for (const Case &c : cases) {
        const SiteButtonsEnabled got = IdleSiteButtons(c.selected, c.count, c.editState, c.pebbleRow, c.zings);
        EXPECT_EQ(got, c.expected) << "selected " << c.selected << " state " << int(c.editState) << " row "
                                   << c.pebbleRow;
    }
}
