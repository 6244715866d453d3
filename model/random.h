// The noise generator. Its whole state is one integer from 1 to 2^31 - 2, kept by the caller, so a
// stream depends only on its seed and on the number of draws made.
#pragma once

#include <cstdint>

namespace zub {

/// A valid state for any seed, finite or not. initNonFinites must have run.
uint32_t conditionSeed(double seed);

/// A uniform deviate strictly between 0 and 1: one step of Park and Miller's minimal standard
/// generator.
double uniformDraw(uint32_t* state);

/// A standard normal deviate, by Marsaglia's polar method. Takes two uniform draws per attempt,
/// and drops the second deviate of the pair.
double gaussianDraw(uint32_t* state);

}  // namespace zub
