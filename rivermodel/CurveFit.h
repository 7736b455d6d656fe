#pragma once
// Least-squares polynomial fit for the best-fit curve of the flow graphs:
// y = c0 + c1 x + ... + c(T-1) x^(T-1), solved from the normal equations by
// Gauss-Jordan elimination with full pivoting. Values are single precision with
// extended intermediates, rounded to single wherever a value is stored, so the
// curve and its correlation match what the programs have always shown.
#include <cstdint>
#include <stdexcept>
#include <vector>

// A fit that cannot be computed (too few terms or points, singular equations).
// what() is the text the user sees.
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using TFitVector = std::vector<float>;
using TFitMatrix = std::vector<TFitVector>; // rows of N columns

// Fits the first NPoints points (X[i], Y[i]) with Terms coefficients, lowest
// power first; R receives the correlation value, in [0, 1]. X and Y must hold at
// least NPoints values. Raises EMathError; the caller decides what the user sees.
void PolyFit(const TFitVector &X, const TFitVector &Y, TFitVector &Coeff, float &R, int32_t NPoints, int32_t Terms);

// Solves A s = B for s (N x N), leaving the inverse of A in A. On a singular
// matrix sets Failed and raises EMathError.
void GaussJordan(TFitMatrix &A, const TFitVector &B, TFitVector &Solution, int32_t N, bool &Failed);
