#include "CurveFit.h"
#include "Inspect.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace {

struct FitInput {
    TFitVector x;
    TFitVector y;
};

float ParseSingle(const QByteArray &field, int lineNumber)
{
    const QByteArray text = field.trimmed();
    float value = 0;
    const auto [end, error] = std::from_chars(text.constData(), text.constData() + text.size(), value);
    if (text.isEmpty() || error != std::errc() || end != text.constData() + text.size())
        throw InputError(QStringLiteral("line %1: not a number: %2")
                             .arg(lineNumber)
                             .arg(QString::fromLatin1(field))
                             .toStdString());
    return value;
}

// "x<TAB>y" per line, in file order; '#' starts a comment.
FitInput ReadPoints(const QByteArray &data)
{
    FitInput input;
    int lineNumber = 0;
    for (QByteArray line : data.split('\n')) {
        ++lineNumber;
        const qsizetype hash = line.indexOf('#');
        if (hash >= 0)
            line.truncate(hash);
        if (line.trimmed().isEmpty())
            continue;
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 2)
            throw InputError(QStringLiteral("line %1: expected x<TAB>y").arg(lineNumber).toStdString());
        input.x.push_back(ParseSingle(fields[0], lineNumber));
        input.y.push_back(ParseSingle(fields[1], lineNumber));
    }
    return input;
}

void printFit(const QStringList &args)
{
    if (args.size() != 3)
        throw UsageError();
    const int termsAt = args.indexOf(QStringLiteral("--terms"));
    if (termsAt < 0 || termsAt == 2)
        throw UsageError();
    const int terms = ArgInt(args, termsAt + 1);
    const QString path = termsAt == 0 ? args[2] : args[0];
    const FitInput input = ReadPoints(ReadInputFile(path));

    TFitVector coeff;
    float r = 0;
    try {
        PolyFit(input.x, input.y, coeff, r, int32_t(input.x.size()), terms);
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
