/*
 * Fits a polynomial with T terms to the x, y lines of a file using PolyFit, then prints one row
 * with the coefficients c0 to c(T-1) followed by R.
 */
#include "rivermodel/CurveFit.h"
#include "tools/inspect/Inspect.h"

#include <cstdio>
#include <cstdlib>

namespace {

void printFit(const QStringList &args)
{
    if (args.size() != 3)
        throw UsageError();
    const int termsAt = args.indexOf(QStringLiteral("--terms"));
    // --terms must come first or second of the three arguments so that a value follows it; at
    // index 0 the file is args[2], and at index 1 it is args[0].
    if (termsAt < 0 || termsAt == 2)
        throw UsageError();
    const int terms = ArgInt(args, termsAt + 1);
    const QString path = termsAt == 0 ? args[2] : args[0];
    TFitVector x, y;
    ReadXYLines(ReadInputFile(path), x, y);

    TFitVector coeff;
    float r = 0;
    try {
        // The point count passed is the number of x values read.
        PolyFit(x, y, coeff, r, int32_t(x.size()), terms);
    } catch (const EMathError &e) {
        // The text the user would see, exactly, with nothing before it.
        std::fprintf(stderr, "%s\n", e.what());
        std::exit(1);
    }
    QStringList header, row;
    for (int j = 0; j < terms; ++j) {
        header << QStringLiteral("c%1").arg(j);
        row << Real(coeff[j]);
    }
    header << QStringLiteral("R");
    row << Real(r);
    PrintRow(header);
    PrintRow(row);
}

const InspectRegistration registration("fit", "fit --terms T FILE", printFit);

} // namespace
