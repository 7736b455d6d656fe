#include "rivermodel/CurveFit.h"

#include "platform/Numeric.h"

#include <cmath>
#include <utility>

namespace {

const char *const GaussJordanSingular = "Error in GaussJordan: matrix is singular";
const char *const GaussJordan2Singular = "Error in GaussJordan2: matrix is singular";

[[noreturn]] void RaiseSingular(bool &Failed, const char *text)
{
    Failed = true;
    throw EMathError(text);
}

// GaussJordan's locals, shared with its elimination.
struct TGaussJordanState {
    TFitMatrix &A;
    const int32_t N;
    bool &Failed;
    TFitVector BM;              // the right-hand side, a single column
    std::vector<int32_t> ipiv;  // -1 while a pivot row is unused, 0 once used
    std::vector<int32_t> indxr; // pivot row of each step
    std::vector<int32_t> indxc; // pivot column of each step
    int32_t irow = 0;
    int32_t icol = 0;

    TGaussJordanState(TFitMatrix &a, const TFitVector &b, int32_t n, bool &failed)
        : A(a), N(n), Failed(failed), BM(b.begin(), b.begin() + n), ipiv(n, -1), indxr(n, 0), indxc(n, 0)
    {}
};

// The largest unused element, strictly greater than any before it in row-major
// order; irow and icol keep their previous values when every candidate is 0.
void SearchPivot(TGaussJordanState &s)
{
    float big = 0;
    for (int32_t j = 0; j < s.N; ++j) {
        if (s.ipiv[j] == 0)
            continue;
        for (int32_t k = 0; k < s.N; ++k) {
            if (s.ipiv[k] > 0)
                RaiseSingular(s.Failed, GaussJordan2Singular);
            if (s.ipiv[k] < 0 && std::fabs(s.A[j][k]) > big) {
                big = std::fabs(s.A[j][k]);
                s.irow = j;
                s.icol = k;
            }
        }
    }
}

// Divides the pivot row by the pivot (not by multiplying with its reciprocal:
// the two round differently) and clears the pivot column in every other row.
void EliminateColumn(TGaussJordanState &s)
{
    const int32_t p = s.icol;
    TFitVector &pivotRow = s.A[p];
    const Extended pivot = pivotRow[p];
    pivotRow[p] = 1;
    for (float &a : pivotRow)
        a = Single(a / pivot);
    s.BM[p] = Single(s.BM[p] / pivot);
    for (int32_t r = 0; r < s.N; ++r) {
        if (r == p)
            continue;
        TFitVector &row = s.A[r];
        const Extended dum = row[p];
        row[p] = 0;
        for (int32_t c = 0; c < s.N; ++c)
            row[c] = Single(row[c] - pivotRow[c] * dum);
        s.BM[r] = Single(s.BM[r] - s.BM[p] * dum);
    }
}

void GaussJordan2(TGaussJordanState &s)
{
    s.Failed = false;
    for (int32_t i = 0; i < s.N; ++i) {
        SearchPivot(s);
        ++s.ipiv[s.icol];
        s.indxr[i] = s.irow;
        s.indxc[i] = s.icol;
        if (s.irow != s.icol) {
            std::swap(s.A[s.irow], s.A[s.icol]);
            std::swap(s.BM[s.irow], s.BM[s.icol]);
        }
        EliminateColumn(s);
    }
}

// Undoes the row swaps on the inverse as column swaps, last step first.
void UnscrambleColumns(TGaussJordanState &s)
{
    for (int32_t l = s.N - 1; l >= 0; --l) {
        if (s.indxr[l] == s.indxc[l])
            continue;
        for (TFitVector &row : s.A)
            std::swap(row[s.indxr[l]], row[s.indxc[l]]);
    }
}

// Powers of each x up to Terms - 1, each rounded to single: the design matrix,
// one row per point, held in one block because the fit reruns after every post.
class TDesignMatrix {
public:
    TDesignMatrix(const TFitVector &X, int32_t NPoints, int32_t Terms)
        : terms_(Terms), values_(size_t(NPoints) * size_t(Terms))
    {
        for (int32_t i = 0; i < NPoints; ++i) {
            float *row = &values_[size_t(i) * terms_];
            row[0] = 1;
            for (int32_t j = 1; j < Terms; ++j)
                row[j] = Single(Extended(row[j - 1]) * X[i]);
        }
    }
    float operator()(int32_t point, int32_t term) const { return values_[size_t(point) * terms_ + term]; }

private:
    int32_t terms_;
    TFitVector values_;
};

// Sums in single, one rounding per addition, in point order. The points are
// the outer loop so that the independent sums advance side by side.
void NormalEquations(const TDesignMatrix &M, const TFitVector &Y, int32_t NPoints, int32_t Terms, TFitMatrix &A,
                     TFitVector &B)
{
    A.assign(Terms, TFitVector(Terms, 0));
    B.assign(Terms, 0);
    for (int32_t l = 0; l < NPoints; ++l) {
        for (int32_t i = 0; i < Terms; ++i) {
            for (int32_t k = 0; k <= i; ++k)
                A[i][k] = Single(A[i][k] + Extended(M(l, k)) * M(l, i));
            B[i] = Single(B[i] + Extended(Y[l]) * M(l, i));
        }
    }
    for (int32_t i = 0; i < Terms; ++i)
        for (int32_t k = 0; k < i; ++k)
            A[k][i] = A[i][k];
}

// sqrt(1 - SSres / (Syy - Sy^2 / n)), kept within [0, 1]. Equal Y values leave
// a denominator of 0, or a tiny negative one from rounding in the single sums:
// the fit is then perfect and the ratio counts as 0.
float Correlation(const TDesignMatrix &M, const TFitVector &Y, const TFitVector &Coeff, int32_t NPoints, int32_t Terms)
{
    float SSres = 0, Sy = 0, Syy = 0;
    for (int32_t i = 0; i < NPoints; ++i) {
        float fit = 0;
        for (int32_t j = 0; j < Terms; ++j)
            fit = Single(fit + Extended(Coeff[j]) * M(i, j));
        const Extended residual = Extended(fit) - Y[i];
        SSres = Single(SSres + residual * residual);
        Sy = Single(Sy + Extended(Y[i]));
        Syy = Single(Syy + Extended(Y[i]) * Y[i]);
    }
    const Extended denominator = Syy - Extended(Sy) * Sy / NPoints;
    const float ratio = denominator > 0 ? Single(SSres / denominator) : 0.0f;
    return ratio >= 1 ? 0.0f : Single(std::sqrt(1 - Extended(ratio)));
}

} // namespace

void GaussJordan(TFitMatrix &A, const TFitVector &B, TFitVector &Solution, int32_t N, bool &Failed)
{
    TGaussJordanState state(A, B, N, Failed);
    GaussJordan2(state);
    UnscrambleColumns(state);
    for (int32_t used : state.ipiv)
        if (used != 0)
            RaiseSingular(Failed, GaussJordanSingular);
    Solution.assign(state.BM.begin(), state.BM.end());
}

void PolyFit(const TFitVector &X, const TFitVector &Y, TFitVector &Coeff, float &R, int32_t NPoints, int32_t Terms)
{
    if (Terms < 1)
        throw EMathError("PolyFit called with less than one term");
    if (NPoints < 2)
        throw EMathError("PolyFit called with less than two points");
    if (size_t(NPoints) > X.size() || size_t(NPoints) > Y.size())
        throw std::invalid_argument("PolyFit: fewer values than points");
    const TDesignMatrix M(X, NPoints, Terms);
    TFitMatrix A;
    TFitVector B;
    NormalEquations(M, Y, NPoints, Terms, A, B);
    bool Failed = false;
    GaussJordan(A, B, Coeff, Terms, Failed);
    R = Correlation(M, Y, Coeff, NPoints, Terms);
}
