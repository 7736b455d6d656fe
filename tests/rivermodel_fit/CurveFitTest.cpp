/*
 * Checks PolyFit and GaussJordan against stored results and error texts. Fitted coefficients,
 * constant term first, and the correlation R must each lie within four units in the last place of
 * the expected floats. Bad input must raise EMathError with a fixed message. Each parameterised
 * case carries its own name, which gtest uses as the test name. GaussJordan is also called
 * directly, to check its failed flag, its solution and the inverse it leaves in the matrix.
 */
#include "rivermodel/CurveFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Distance between two floats in units in the last place.
int64_t UlpDistance(float a, float b)
{
    // Maps the bit pattern to an integer that grows with the float across zero. A negative pattern
    // becomes INT32_MIN minus itself, so -0.0f (bits INT32_MIN) gives 0, the same as +0.0f, and
    // the next negative float gives -1. Widening to 64 bits keeps the subtraction from
    // overflowing.
    auto key = [](float f) {
        int32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        return bits < 0 ? int64_t(INT32_MIN) - bits : int64_t(bits);
    };
    return std::llabs(key(a) - key(b));
}

struct FitCase {
    const char *name;
    TFitVector x, y;
    int32_t terms;
    TFitVector coeff;
    float r;
};

class PolyFitResults : public ::testing::TestWithParam<FitCase> {};

TEST_P(PolyFitResults, MatchWithinFourUlps)
{
    const FitCase &c = GetParam();
    TFitVector coeff;
    // Starts outside [0, 1], so a call that never writes R fails the last check.
    float r = -1;
    // The point count is the whole vector. terms is the number of coefficients, so 2 fits a line
    // and 3 fits a quadratic.
    PolyFit(c.x, c.y, coeff, r, int32_t(c.x.size()), c.terms);
    ASSERT_EQ(coeff.size(), c.coeff.size());
    for (size_t j = 0; j < coeff.size(); ++j)
        EXPECT_LE(UlpDistance(coeff[j], c.coeff[j]), 4) << "c" << j << " = " << coeff[j] << ", expected " << c.coeff[j];
    EXPECT_LE(UlpDistance(r, c.r), 4) << "R = " << r;
}

const TFitVector FieldX = {0.5f, 1.5f, 3, 4.5f, 6, 8};
const TFitVector FieldY = {0.21f, 0.35f, 0.52f, 0.61f, 0.70f, 0.78f};

// Coefficients read constant first: ExactLine is y = 1 + 2x and expects {1, 2}. Flat has no spread
// in y and still expects R of 1. The two field cases fit the same data, once as a line and once as
// a quadratic.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolyFitResults,
    ::testing::Values(FitCase{"TwoPointsLine", {1, 3}, {2, 6}, 2, {0, 2}, 1},
                      FitCase{"ExactLine", {0, 1, 2}, {1, 3, 5}, 2, {1, 2}, 1},
                      FitCase{"Flat", {1, 2, 3}, {4, 4, 4}, 2, {4, 0}, 1},
                      FitCase{"FieldLine", FieldX, FieldY, 2, {0.2364532f, 0.07452258f}, 0.9735224f},
                      FitCase{"FieldQuadratic", FieldX, FieldY, 3, {0.1524671f, 0.1389783f, -0.007672055f}, 0.998212f}),
    [](const auto &info) { return std::string(info.param.name); });

// Four Y of 0.3 leave a tiny negative spread (Syy - Sy^2/n) in single sums; a
// plain division would give R slightly above 1.
TEST(PolyFit, EqualNonBinaryYGiveExactlyOne)
{
    TFitVector coeff;
    float r = 0;
    PolyFit({1, 2, 3, 4}, {0.3f, 0.3f, 0.3f, 0.3f}, coeff, r, 4, 2);
    // EXPECT_EQ, not a ULP check: R must come out as exactly 1, not merely close to it.
    EXPECT_EQ(r, 1.0f);
    EXPECT_NEAR(coeff[0], 0.3f, 1e-6);
    EXPECT_NEAR(coeff[1], 0, 1e-6);
}

TEST(PolyFit, UsesOnlyTheFirstNPoints)
{
    TFitVector coeff;
    float r = 0;
    // n is 3, so the outlier (5, 100) is never read; the first three points lie exactly on y = 1 +
    // 2x.
    PolyFit({0, 1, 2, 5}, {1, 3, 5, 100}, coeff, r, 3, 2);
    EXPECT_FLOAT_EQ(coeff[0], 1);
    EXPECT_FLOAT_EQ(coeff[1], 2);
}

struct ErrorCase {
    const char *name;
    TFitVector x;
    int32_t terms;
    const char *text;
};

class PolyFitErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(PolyFitErrors, RaiseTheMathErrorWithItsText)
{
    const ErrorCase &c = GetParam();
    // Every y is 1, so only x and the term count decide which error is raised.
    const TFitVector y(c.x.size(), 1);
    TFitVector coeff;
    float r = 0;
    try {
        PolyFit(c.x, y, coeff, r, int32_t(c.x.size()), c.terms);
        // Reached only if PolyFit returned. Any exception other than EMathError is not caught here
        // and also fails the test.
        FAIL() << "no error";
    } catch (const EMathError &e) {
        EXPECT_STREQ(e.what(), c.text);
    }
}

// NoTermsOnePoint breaks both rules and gets the term message, so the term count is checked before
// the point count. Five points at only two distinct x values raise under one routine name with
// three terms and under another with four.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolyFitErrors,
    ::testing::Values(
        ErrorCase{"NoTermsOnePoint", {1}, 0, "PolyFit called with less than one term"},
        ErrorCase{"OnePoint", {1}, 2, "PolyFit called with less than two points"},
        ErrorCase{"AllAtOneX", {2, 2, 2}, 2, "Error in GaussJordan: matrix is singular"},
        ErrorCase{"TwoDistinctXThreeTerms", {0, 0, 0, 1, 1}, 3, "Error in GaussJordan: matrix is singular"},
        ErrorCase{"TwoDistinctXFourTerms", {0, 0, 0, 1, 1}, 4, "Error in GaussJordan2: matrix is singular"}),
    [](const auto &info) { return std::string(info.param.name); });

// The normal equations of the singular fixtures above, solved directly, so that
// Failed is seen as well as the text.
struct SingularCase {
    const char *name;
    // Normal matrix of sums of powers of x. For x = {2, 2, 2}: n = 3, Σx = 6, Σx² = 12, giving
    // {{3, 6}, {6, 12}}. For x = {0, 0, 0, 1, 1}, every power sum is 2 and n is 5.
    TFitMatrix a;
    const char *text;
};

class GaussJordanSingular : public ::testing::TestWithParam<SingularCase> {};

TEST_P(GaussJordanSingular, SetsFailedAndRaises)
{
    const SingularCase &c = GetParam();
    TFitMatrix a = c.a;
    const int32_t n = int32_t(a.size());
    TFitVector solution;
    bool failed = false;
    try {
        GaussJordan(a, TFitVector(n, 1), solution, n, failed);
        FAIL() << "no error";
    } catch (const EMathError &e) {
        EXPECT_STREQ(e.what(), c.text);
    }
    // Checked after the catch, so the flag must already be set when the exception leaves
    // GaussJordan.
    EXPECT_TRUE(failed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GaussJordanSingular,
    ::testing::Values(SingularCase{"AllAtOneX", {{3, 6}, {6, 12}}, "Error in GaussJordan: matrix is singular"},
                      SingularCase{
                          "ThreeTerms", {{5, 2, 2}, {2, 2, 2}, {2, 2, 2}}, "Error in GaussJordan: matrix is singular"},
                      SingularCase{"FourTerms",
                                   {{5, 2, 2, 2}, {2, 2, 2, 2}, {2, 2, 2, 2}, {2, 2, 2, 2}},
                                   "Error in GaussJordan2: matrix is singular"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GaussJordan, LeavesTheInverseAndClearsFailed)
{
    // Needs a row swap (pivot 4 lies off the diagonal), so the unscramble matters.
    TFitMatrix a = {{1, 4}, {2, 1}};
    TFitVector solution;
    // Starts true, so a successful call is seen to clear it.
    bool failed = true;
    // Solves x + 4y = 9 and 2x + y = 4, whose answer is (1, 2). Afterwards a holds the inverse.
    GaussJordan(a, {9, 4}, solution, 2, failed);
    EXPECT_FALSE(failed);
    EXPECT_FLOAT_EQ(solution[0], 1);
    EXPECT_FLOAT_EQ(solution[1], 2);
    // inverse of [[1 4] [2 1]] is [[-1 4] [2 -1]] / 7
    EXPECT_NEAR(a[0][0], -1.0 / 7, 1e-6);
    EXPECT_NEAR(a[0][1], 4.0 / 7, 1e-6);
    EXPECT_NEAR(a[1][0], 2.0 / 7, 1e-6);
    EXPECT_NEAR(a[1][1], -1.0 / 7, 1e-6);
}

// Rounding leaves a tiny non-zero pivot: more terms than distinct x values is
// then not singular in single precision, and the fit must still return.
TEST(PolyFit, NearlySingularStillFits)
{
    TFitVector coeff;
    float r = -1;
    // Only two distinct x values, so three terms exceed what the points determine. The checks ask
    // only that three coefficients come back and that R lies within [0, 1].
    PolyFit({1, 1, 2, 2}, {1, 1, 2, 2}, coeff, r, 4, 3);
    EXPECT_EQ(coeff.size(), 3u);
    EXPECT_GE(r, 0);
    EXPECT_LE(r, 1);
}

} // namespace
