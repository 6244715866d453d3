// All that one block remembers between calls: heap data behind `userData`, and five work vectors
// that the host stores. Instances share nothing that changes.
#pragma once

#include <optional>

#include "model/random.h"
#include "model/variant.h"
#include "sfunction/simstruct.h"

namespace zub {

/// Indices into the sample-time arrays.
enum Rate : int32_t { continuousRate, noiseRate, rateCount };

/// Indices into the zero-crossing signals.
enum ZeroCrossing : int32_t { upperLimitCrossing, lowerLimitCrossing, zeroCrossingCount };

/// Written by mdlOutputs.
struct ModelSignals {
    double heldOutputNoise;
    double nonlinearityOutput;  ///< The input of inputSystem.
    double heldStateNoise;      ///< The input of noiseSystem.
};

/// Taken by mdlStart and given back by mdlTerminate. After a failed start a member may be null.
struct ModelData {
    ModelSignals* signals;
    const ModelParameters* parameters;  ///< The data set's: not owned.
    double* previousStateNoise;         ///< What the solver was last reset for.
};

/// Valid from a successful mdlStart to mdlTerminate. This is not checked.
inline const ModelData& modelData(const SimStruct* S) {
    return *static_cast<const ModelData*>(S->userData);
}

/// Changes in major steps only, so that the solver sees a smooth system within a step.
enum class SaturationMode : int32_t { atLowerLimit = -1, between = 0, atUpperLimit = 1 };

/// A work vector of one element.
template <class T>
struct WorkVector {
    int32_t index;
    const char* name;
    std::optional<DataTypeId> dataTypeId;  ///< Empty leaves the host's default.

    T& in(SimStruct* S) const { return *static_cast<T*>(S->dWork[index].array); }
};

inline constexpr int32_t workVectorCount = 5;
inline constexpr WorkVector<double> outputNoise{0, "DWORK0", std::nullopt};
inline constexpr WorkVector<double> stateNoise{1, "DWORK1", std::nullopt};
inline constexpr WorkVector<uint32_t> outputNoiseGenerator{2, "DWORK2", uint32TypeId};
inline constexpr WorkVector<uint32_t> stateNoiseGenerator{3, "DWORK3", uint32TypeId};
inline constexpr WorkVector<SaturationMode> saturationMode{4, "DWORK4", hostTypeId10};

/// Each draws the value that mdlOutputs will hold at the next noise hit.
inline void drawOutputNoise(SimStruct* S, const CommonParameters& p) {
    outputNoise.in(S) =
        gaussianDraw(&outputNoiseGenerator.in(S)) * p.outputNoiseStdDev + p.outputNoiseMean;
}

inline void drawStateNoise(SimStruct* S, const CommonParameters& p) {
    stateNoise.in(S) =
        gaussianDraw(&stateNoiseGenerator.in(S)) * p.stateNoiseStdDev + p.stateNoiseMean;
}

}  // namespace zub
