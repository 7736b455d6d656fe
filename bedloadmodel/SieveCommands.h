#pragma once
// What the sieve page's Add, Shake and Empty do to the simulation, step by
// step. The loops have fixed lengths and every step that changes the picture
// presents it, so the pupil sees the sample fall and the stack jiggle. How
// fast the steps follow each other is the caller's business: it hands in a
// runner that calls each step in order and may pace them.
#include <functional>
#include <vector>

class TSivSim;

// Calls step(0), step(1), ..., step(count - 1) in that order.
using SieveStepRunner = std::function<void(int count, const std::function<void(int)> &step)>;

constexpr int SampleFallSteps = 261; // the sample's bottom edge at y = 0 .. 260
constexpr int ShakeSteps = 501;

// The offsets of one shake, always starting from rest: 1, 0, -1, 0, 1, ...,
// ending at 1, which stays in force until the next shake.
std::vector<int> ShakeOffsets();

// Puts the sieves back, lets the sample fall onto the top sieve, then shows
// the state "sample on the top sieve".
void AddSample(TSivSim &sim, const SieveStepRunner &run);
// Jiggles the stack, then shows the sample distributed through the sieves.
void ShakeStack(TSivSim &sim, const SieveStepRunner &run);
// All sieves empty, back in the stack, the balance at 0.
void EmptyStack(TSivSim &sim);
