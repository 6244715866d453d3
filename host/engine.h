// A variable-step simulation of one block.
#pragma once

#include <functional>

#include "host/block.h"

namespace zub::host {

struct Sample {
    double time, u, y;
};

using Input = std::function<double(double time)>;
using SampleSink = std::function<void(const Sample&)>;

/// Runs the block from start to terminate, and hands the sink each hit of the discrete rate, at
/// i * period, from 0 up to and including the stop time. Nothing is kept, however long the run.
///
/// Throws std::runtime_error when the block reports an error, a state is not finite, or the solver
/// cannot get on. The block's destructor then terminates it.
void simulate(Block& block, const Input& input, double stopTime, const SampleSink& sink);

}  // namespace zub::host
