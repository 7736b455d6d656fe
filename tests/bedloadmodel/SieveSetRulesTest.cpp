/*
 * Tests SieveSet, the rules behind the sieve-set editor. RowsOf turns a default set into displayed
 * rows, AddSize inserts a size in phi order or returns a refusal, SedimentLost and
 * LostSedimentQuestion report weighed sediment that a new set would drop, and ReadGrid and
 * TakeTypedWeights turn the grid's texts back into the set. The shown rows go in alongside the
 * texts, so a weight whose text was left as displayed keeps its exact value.
 */
#include "bedloadmodel/SieveSetRules.h"
#include "bedloadmodel/QbAConst.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A fixed locale keeps the decimal point and the three-decimal millimetre texts the same on any
// host.
const QLocale English(QLocale::English, QLocale::UnitedKingdom);

TDefSieveArray Set(std::initializer_list<TDefSieveRec> entries)
{
    return TDefSieveArray(entries);
}

// The grid's rows as the editor would hand them over, unchanged.
std::vector<SieveSet::RowTexts> Texts(const std::vector<SieveSet::Row> &rows)
{
    std::vector<SieveSet::RowTexts> texts;
    for (const SieveSet::Row &row : rows)
        texts.push_back({row.phi, row.weight.text});
    return texts;
}

// Lists phis in set order so a whole set's order can be compared in one assertion.
std::vector<int32_t> Phis(const TDefSieveArray &set)
{
    std::vector<int32_t> phis;
    for (const TDefSieveRec &entry : set)
        phis.push_back(entry.Phi);
    return phis;
}

} // namespace

TEST(SieveSetRules, TheStartSetShowsTenRowsEndingInTheResidue)
{
    const std::vector<SieveSet::Row> rows = SieveSet::RowsOf(StartupSieves(), English);
    ASSERT_EQ(rows.size(), 10u);
    // Phi -4 is 2^4 = 16 mm, shown with three decimals.
    EXPECT_EQ(rows.front().mm, "16.000");
    EXPECT_EQ(rows.front().phi, "-4");
    EXPECT_EQ(rows.front().weight.text, "0.00");
    // Row 8 is phi 4: 1/16 = 0.0625 mm, shown rounded to 0.063.
    EXPECT_EQ(rows[8].mm, "0.063");
    // The last row, the largest phi, stands for the pan and shows Residue instead of a size.
    EXPECT_EQ(rows.back().mm, "Residue");
    EXPECT_EQ(rows.back().phi, "5");
    EXPECT_TRUE(SieveSet::RowsOf({}, English).empty());
}

TEST(SieveSetRules, AddingASizeRefusesAPhiThatExistsAndKeepsTheSetSorted)
{
    TDefSieveArray set = Set({{-1, 400}, {3, 300}, {5, 250}});
    // The refusal quotes the phi as typed, "03", and the set keeps its three entries and phi 3's
    // 300 g.
    EXPECT_EQ(SieveSet::AddSize(set, 3, 10, QStringLiteral("03")), "The size phi = 03 already exists");
    EXPECT_EQ(set.size(), 3u);
    EXPECT_EQ(set[1].EmptyWeight, 300.0f);

    EXPECT_EQ(SieveSet::AddSize(set, 6, 250, QStringLiteral("6")), QString());
    EXPECT_EQ(Phis(set), (std::vector<int32_t>{-1, 3, 5, 6}));
    const std::vector<SieveSet::Row> rows = SieveSet::RowsOf(set, English);
    // Adding phi 6 after the old last entry makes phi 5 an ordinary sieve: 2^-5 = 0.03125, shown
    // as 0.031.
    EXPECT_EQ(rows[2].mm, "0.031"); // phi 5 is a sieve now; 6 the residue
    EXPECT_EQ(rows[3].mm, "Residue");

    // A set of one entry, phi 5, and phi 2 added: 2 is a sieve in mm.
    TDefSieveArray single = Set({{5, 250}});
    EXPECT_EQ(SieveSet::AddSize(single, 2, 300, QStringLiteral("2")), QString());
    EXPECT_EQ(Phis(single), (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(SieveSet::RowsOf(single, English)[0].mm, "0.250");
    EXPECT_EQ(SieveSet::RowsOf(single, English)[1].mm, "Residue");
}

// Every size the editor takes converts to a finite number of millimetres.
TEST(SieveSetRules, AddingASizeKeepsPhiWhereMillimetresAreFinite)
{
    const struct {
        int32_t phi;
        bool taken;
    } cases[] = {{-128, false}, {-13, false}, {-12, true}, {0, true}, {14, true}, {15, false}, {200, false}};
    // Phi -12 and 14 are the inclusive limits; -13, 15 and the values beyond are refused with one
    // range message.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.phi);
        TDefSieveArray set = Set({{1, 300}});
        const QString typed = QString::number(c.phi);
        const QString message = SieveSet::AddSize(set, c.phi, 10, typed);
        EXPECT_EQ(set.size(), c.taken ? 2u : 1u);
        if (c.taken) {
            EXPECT_EQ(message, QString());
            EXPECT_TRUE(std::isfinite(PhiToMm(c.phi)));
        } else {
            EXPECT_EQ(message, "The size phi = " + typed + " is not a sieve size: phi must lie between -12 and 14");
        }
    }
}

// Before a set is applied: the sites, the grams on the sizes it drops, and
// those sizes, the site's pan among them.
TEST(SieveSetRules, SedimentLostNamesTheSitesTheirGramsAndTheSizes)
{
    const TDefSieveArray old = Set({{2, 300}, {3, 290}, {4, 280}, {5, 270}});
    TQbSite weighed; // 15.3 g on phi 3, 4.3 g on phi 4, 20 g in the pan (phi 5)
    weighed.InitSieves(old);
    weighed.SetFullWeight(1, 305.3f);
    weighed.SetFullWeight(2, 284.3f);
    weighed.SetFullWeight(3, 290);
    TQbSite unweighed;
    unweighed.InitSieves(old);
    TQbSite emptyOn4; // weighed, nothing on phi 4
    emptyOn4.InitSieves(old);
    emptyOn4.SetFullWeight(2, 280);
    // Only Site 1 holds sediment: Site 2 was never weighed and Site 3's phi 4 row weighs the same
    // full as empty.
    const std::vector<SieveSet::NamedSite> sites = {
        {"Site 1", &weighed}, {"Site 2", &unweighed}, {"Site 3", &emptyOn4}};

    // clang-format off
    const struct {
        const char *name;
        TDefSieveArray set;
        float grams; // Site 1's, the only site that loses any; 0 for none
        std::vector<std::pair<int32_t, bool>> sizes; // phi, residue
    } cases[] = {
        {"phi 4 removed",       Set({{2, 300}, {3, 290}, {5, 270}}),                     4.3f,  {{4, false}}},
        {"phi 3 and 4 removed", Set({{2, 300}, {5, 270}}),                               19.6f, {{3, false}, {4, false}}},
        {"the pan removed",     Set({{2, 300}, {3, 290}, {4, 280}}),                     20.0f, {{5, true}}},
        {"a size added",        Set({{1, 310}, {2, 300}, {3, 290}, {4, 280}, {5, 270}}), 0,     {}},
        {"the same set",        old,                                                     0,     {}},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // With phi 3 and 4 removed, 15.3 + 4.3 = 19.6 g; the removed pan is marked as residue;
        // adding a size or keeping the set loses nothing.
        const std::vector<SieveSet::LostSediment> lost = SieveSet::SedimentLost(c.set, sites);
        // Only sites that lose grams get an entry, so the list here has one entry or none.
        ASSERT_EQ(lost.size(), c.grams > 0 ? 1u : 0u);
        if (lost.empty())
            continue;
        EXPECT_EQ(lost[0].site, "Site 1");
        EXPECT_NEAR(lost[0].grams, c.grams, 1e-3);
        std::vector<std::pair<int32_t, bool>> sizes;
        for (const SieveSet::LostSize &size : lost[0].sizes)
            sizes.emplace_back(size.phi, size.residue);
        EXPECT_EQ(sizes, c.sizes);
    }
    // Each site gets its own line with grams to two decimals and each phi with its size in
    // millimetres, or Residue for the pan, all joined by carriage returns.
    EXPECT_EQ(SieveSet::LostSedimentQuestion(
                  {{"Site 1", 4.3f, {{4, false}}}, {"Site 4", 35.25f, {{-1, false}, {0, false}, {5, true}}}}, English),
              "The new sieve set no longer has sizes that hold weighed sediment. Applying it removes:\r"
              "Site 1: 4.30 g on phi 4 (0.063 mm)\r"
              "Site 4: 35.25 g on phi -1 (2.000 mm), phi 0 (1.000 mm), phi 5 (Residue)\r"
              "Do you want to apply the new set?");
}

TEST(SieveSetRules, ReadingTheGridChecksEachRowAndChangesNothingWhenRefused)
{
    const TDefSieveArray start = Set({{0, 391.25f}, {1, 341}, {2, 303.5f}});
    const std::vector<SieveSet::Row> shown = SieveSet::RowsOf(start, English);
    // A cleared or blank weight beside a phi, a weight without a phi, letters, and a thousands
    // separator are each refused with their own message.
    const struct {
        const char *name;
        int row;
        const char *phi;
        const char *weight;
        QString message;
    } refused[] = {
        {"weight cleared", 1, "1", "", SieveSet::MissingWeightMessage},
        {"phi without weight", 2, "2", " ", SieveSet::MissingWeightMessage},
        {"weight without phi", 0, "", "12", SieveSet::MissingPhiMessage},
        {"letters", 0, "0", "x", SieveSet::NonNumericMessage},
        {"group separator", 0, "0", "1,391.25", SieveSet::NonNumericMessage},
    };
    // Each case edits one row of otherwise unchanged texts, and its refusal must leave the set's
    // phis and phi 0's exact 391.25 g as they were.
    for (const auto &c : refused) {
        std::vector<SieveSet::RowTexts> texts = Texts(shown);
        texts[size_t(c.row)] = {QString::fromLatin1(c.phi), QString::fromLatin1(c.weight)};
        TDefSieveArray set = start;
        const SieveSet::ReadResult result = SieveSet::ReadGrid(set, texts, shown, English);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_EQ(result.message, c.message) << c.name;
        EXPECT_EQ(Phis(set), Phis(start)) << c.name;
        EXPECT_EQ(set[0].EmptyWeight, 391.25f) << c.name;
    }

    // Unchanged texts keep the exact weights; a typed one is read; an empty
    // row is passed over and the set is never shortened.
    std::vector<SieveSet::RowTexts> texts = Texts(SieveSet::RowsOf(Set({{0, 391.125f}, {1, 341}}), English));
    texts[1].weight = QStringLiteral("340.5");
    // A blank row at the front, matched by a blank shown row, is skipped rather than refused.
    texts.insert(texts.begin(), SieveSet::RowTexts{});
    // The set holds phi 7, which the texts do not show; it stays with its 100 g.
    TDefSieveArray set = Set({{0, 391.125f}, {1, 341}, {7, 100}});
    std::vector<SieveSet::Row> shownWithBlank = SieveSet::RowsOf(set, English);
    shownWithBlank.insert(shownWithBlank.begin(), SieveSet::Row{});
    ASSERT_TRUE(SieveSet::ReadGrid(set, texts, shownWithBlank, English).ok);
    EXPECT_EQ(Phis(set), (std::vector<int32_t>{0, 1, 7}));
    // 391.125 shows as 391.13; its text was not changed, so the exact weight stays, not the
    // rounded one.
    EXPECT_EQ(set[0].EmptyWeight, 391.125f);
    EXPECT_EQ(set[1].EmptyWeight, 340.5f);
    EXPECT_EQ(set[2].EmptyWeight, 100.0f);
}

// The only entry deleted: the working set is empty while the grid keeps the
// row, and reading it back gives the entry again.
TEST(SieveSetRules, AnEmptiedSetIsReadBackFromTheGridAndSorted)
{
    TDefSieveArray set;
    // With no shown rows and an empty set, both rows are read as typed and sorted by phi, 2 before
    // 5.
    ASSERT_TRUE(SieveSet::ReadGrid(set, {{"5", "250"}, {"2", "300"}}, {}, English).ok);
    EXPECT_EQ(Phis(set), (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(set[0].EmptyWeight, 300.0f);
}

TEST(SieveSetRules, TypedWeightsAreTakenWhereTheyParse)
{
    TDefSieveArray set = Set({{0, 391.125f}, {1, 341}, {2, 303}});
    const std::vector<SieveSet::Row> shown = SieveSet::RowsOf(set, English);
    std::vector<SieveSet::RowTexts> texts = Texts(shown);
    texts[1].weight = QStringLiteral("340.5");
    texts[2].weight = QStringLiteral("x");
    texts.push_back({QStringLiteral("9"), QStringLiteral("1")}); // beyond the set
    // Phi 1 takes 340.5, the "x" leaves phi 2 at 303, and the extra phi 9 row beyond the set is
    // ignored.
    SieveSet::TakeTypedWeights(set, texts, shown, English);
    EXPECT_EQ(set.size(), 3u);
    EXPECT_EQ(set[0].EmptyWeight, 391.125f); // "391.13" as shown keeps its exact value
    EXPECT_EQ(set[1].EmptyWeight, 340.5f);
    EXPECT_EQ(set[2].EmptyWeight, 303.0f);
}
