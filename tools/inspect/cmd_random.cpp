/*
 * Prints the sequence a RandomSource gives for a seed. With a third argument LIMIT it prints N
 * draws of below(LIMIT); without it, each uniform draw beside the generator's state after that
 * draw.
 */
#include "platform/RandomSource.h"
#include "tools/inspect/Inspect.h"

namespace {

void printRandom(const QStringList &args)
{
    if (args.size() < 2 || args.size() > 3)
        throw UsageError();
    const int seed = ArgInt(args, 0);
    const int count = ArgInt(args, 1);
    // A count of zero passes and prints the header alone.
    if (count < 0)
        throw UsageError();
    RandomSource rng;
    rng.seed(seed);
    if (args.size() == 3) {
        bool ok = false;
        const uint limit = args[2].toUInt(&ok);
        if (!ok)
            throw UsageError();
        PrintRow({"i", "value"});
        for (int i = 0; i < count; ++i)
            PrintRow({QString::number(i), QString::number(rng.below(limit))});
        return;
    }
    PrintRow({"i", "state", "uniform"});
    for (int i = 0; i < count; ++i) {
        // The state is read after uniform(), so each row pairs a value with the state that draw
        // left behind.
        const double u = rng.uniform();
        PrintRow({QString::number(i), QString::number(rng.state()), Real(u)});
    }
}

const InspectRegistration registration("random", "random SEED N [LIMIT]", printRandom);

} // namespace
