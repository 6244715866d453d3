// The beginning and the end of a run.

#include <algorithm>
#include <cstdlib>
#include <new>

#include "model/instance.h"
#include "model/non_finite.h"
#include "sfunction/error_status.h"
#include "sfunction/model.h"

namespace zub {
namespace {

/// A zeroed T from malloc. Null after a failure, which has been reported.
template <class T>
T* allocate(SimStruct* S) {
    void* memory = std::malloc(sizeof(T));
    if (memory == nullptr) {
        ssSetErrorStatus(S, "memory allocation error in RTW generated S-Function");
        return nullptr;
    }
    // The types used here have no destructor to run, so std::free alone can release them.
    return new (memory) T{};
}

/// Attaches each block as soon as it has it, so that mdlTerminate can clean up after a failure.
void allocateModelData(SimStruct* S) {
    auto* data = allocate<ModelData>(S);
    if (data == nullptr) {
        return;
    }
    // T{} has made the members null, and std::free ignores null, so mdlTerminate copes with a
    // block that is only partly filled.
    S->userData = data;

    data->signals = allocate<ModelSignals>(S);
    if (data->signals == nullptr) {
        return;
    }
    data->parameters = dataSet.parameters;

    data->previousStateNoise = allocate<double>(S);
    if (data->previousStateNoise == nullptr) {
        return;
    }
    S->sizes.modelChecksum = dataSet.modelChecksum;
}

}  // namespace

void mdlStart(SimStruct* S) {
    // Has to precede conditionSeed: while the constants are still zero, an infinite seed would
    // pass as finite.
    initNonFinites();
    if (S->hostInfo->variableStepSolver == 0) {
        ssSetErrorStatus(
            S,
            "This Real-Time Workshop generated S-Function cannot be used in a simulation with a "
            "solver type of fixed-step because this S-Function was created from a model with "
            "solver type of variable-step solver and it has continuous time blocks. See the "
            "Solver page of the simulation parameters dialog.");
        return;
    }
    allocateModelData(S);
    // After a failed allocation userData may not point to a ModelData, so modelData must not be
    // called.
    if (ssHasErrorStatus(S)) {
        return;
    }

    const CommonParameters& p = commonParameters(*modelData(S).parameters);
    // The seed comes before the draw, which advances the state in the work vector. Seed 216512, or
    // 3 * 65536 + 19904, gives state 19904 * 65536 + 3 = 1304428547.
    outputNoiseGenerator.in(S) = conditionSeed(p.outputNoiseSeed);
    drawOutputNoise(S, p);
    stateNoiseGenerator.in(S) = conditionSeed(p.stateNoiseSeed);
    drawStateNoise(S, p);
}

// Leaves the generators and the drawn noise alone; mdlStart sets those.
void mdlInitializeConditions(SimStruct* S) { std::fill_n(S->continuousStates, stateCount, 0.0); }

// Frees the members before the block that holds them. Clearing userData makes a second call do
// nothing.
void mdlTerminate(SimStruct* S) {
    if (auto* data = static_cast<ModelData*>(S->userData)) {
        std::free(data->signals);
        std::free(data->previousStateNoise);
        std::free(data);
        S->userData = nullptr;
    }
}

}  // namespace zub
