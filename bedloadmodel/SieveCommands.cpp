/*
 * Drives the sieve simulation through its three commands. Each command sets a TSivSim state and
 * ends with a repaint, and the stepping of Add and Shake is left to the runner, which calls the
 * given lambdas with step numbers 0, 1, 2 and so on.
 */
#include "bedloadmodel/SieveCommands.h"

#include "bedloadmodel/SivSim.h"

std::vector<int> ShakeOffsets()
{
    std::vector<int> offsets;
    offsets.reserve(ShakeSteps);
    int offset = 0;
    int direction = 1;
    for (int i = 0; i < ShakeSteps; ++i) {
        offset += direction;
        offsets.push_back(offset);
        // At 0 the stack keeps moving the way it went.
        if (offset >= 1)
            direction = -1;
        else if (offset <= -1)
            direction = 1;
    }
    return offsets;
}

void AddSample(TSivSim &sim, const SieveStepRunner &run)
{
    sim.ResetSieves();
    // The status line stays blank while the sample falls.
    sim.SetState(TSivSim::StateFalling);
    run(SampleFallSteps, [&sim](int y) { sim.SetSampleHeight(y); });
    // The height is set to 0 once the run ends, whatever value its last step left.
    sim.SetSampleHeight(0);
    sim.SetState(TSivSim::StateOnTop);
    sim.Paint();
}

void ShakeStack(TSivSim &sim, const SieveStepRunner &run)
{
    const std::vector<int> offsets = ShakeOffsets();
    run(ShakeSteps, [&sim, &offsets](int step) { sim.SetShakeOffset(offsets[step]); });
    sim.SetState(TSivSim::StateDistributed);
    sim.Paint();
}

void EmptyStack(TSivSim &sim)
{
    sim.SetState(TSivSim::StateEmpty);
    sim.ResetSieves();
}
