// The methods that the solver calls in every step. Short of a failed port check, they allocate
// nothing and format nothing. The branch hints keep the commonest call, a minor step between the
// limits, on a straight path.
//
//     u --> saturation --e--> nonlinearity --v--> inputSystem --+
//                              stateNoise ---w--> noiseSystem --+--> y
//                                                 outputNoise --+

#include <bit>
#include <cmath>
#include <numbers>

#include "model/instance.h"
#include "sfunction/error_status.h"
#include "sfunction/model.h"
#include "sfunction/ports.h"

namespace zub {
namespace {

bool isMajorStep(const SimStruct* S) { return S->hostInfo->simTimeStep == majorTimeStep; }

bool isNoiseRateHit(const SimStruct* S) {
    // Where the diagram has no task for the noise rate, every call counts as a hit.
    const int32_t taskCount = S->root->sizes.sampleTimeCount;
    if (taskCount < rateCount) {
        return true;
    }
    const int32_t task = S->sampleTimeTaskIds[noiseRate];
    if (task >= taskCount) {
        return true;
    }
    return isMajorStep(S) && task >= 0 && S->hostInfo->sampleHits[task] != 0;
}

/// Empty after a failed port check, which has been reported.
std::optional<double> readInput(SimStruct* S) {
    const double* const* elements = ssGetInputPortRealSignalPtrs(S, 0);
    if (elements == nullptr) {
        return std::nullopt;
    }
    return *elements[0];
}

/// A NaN counts as being at the lower limit.
SaturationMode modeFor(double u, const CommonParameters& p) {
    if (u >= p.saturationUpperLimit) {
        return SaturationMode::atUpperLimit;
    }
    return u > p.saturationLowerLimit ? SaturationMode::between : SaturationMode::atLowerLimit;
}

/// The saturation's output. Minor steps keep the mode of the last major step, so they may pass an
/// input beyond a limit, or hold a limit that the input has left. Empty as for readInput.
std::optional<double> saturate(SimStruct* S, const CommonParameters& p) {
    if (isMajorStep(S)) [[unlikely]] {
        const std::optional<double> u = readInput(S);
        if (!u) {
            return std::nullopt;
        }
        saturationMode.in(S) = modeFor(*u, p);
    }
    const SaturationMode mode = saturationMode.in(S);
    if (mode == SaturationMode::atUpperLimit) [[unlikely]] {
        return p.saturationUpperLimit;
    }
    if (mode == SaturationMode::atLowerLimit) [[unlikely]] {
        return p.saturationLowerLimit;
    }
    return readInput(S);
}

double nonlinearity(double e) {
    using std::numbers::pi;
    return e - (std::sin(e * pi) * dataSet.nonlinearityGain) / pi;
}

bool sameBits(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

}  // namespace

void mdlOutputs(SimStruct* S, int32_t /*tid*/) {
    const ModelData& data = modelData(S);
    ModelSignals& signals = *data.signals;
    const bool isHit = isNoiseRateHit(S);

    const double chains = chainOutput(*data.parameters, S->continuousStates);
    if (isHit) [[unlikely]] {
        signals.heldOutputNoise = outputNoise.in(S);
    }
    S->outputs[0].signal[0] = chains + signals.heldOutputNoise;

    const std::optional<double> e = saturate(S, commonParameters(*data.parameters));
    if (!e) {
        return;
    }
    signals.nonlinearityOutput = nonlinearity(*e);

    if (isHit) [[unlikely]] {
        signals.heldStateNoise = stateNoise.in(S);
    }
    // The derivatives jump with the held noise, which makes the solver's history worthless.
    if (!sameBits(*data.previousStateNoise, signals.heldStateNoise)) [[unlikely]] {
        *data.previousStateNoise = signals.heldStateNoise;
        S->hostInfo->solverNeedsReset = 1;
    }
}

void mdlUpdate(SimStruct* S, int32_t /*tid*/) {
    if (isNoiseRateHit(S)) {
        const CommonParameters& p = commonParameters(*modelData(S).parameters);
        drawOutputNoise(S, p);
        drawStateNoise(S, p);
    }
}

void mdlDerivatives(SimStruct* S) {
    const ModelData& data = modelData(S);
    chainDerivatives(*data.parameters, S->continuousStates, data.signals->nonlinearityOutput,
                     data.signals->heldStateNoise, S->stateDerivatives);
}

void mdlZeroCrossings(SimStruct* S) {
    if (const std::optional<double> u = readInput(S)) {
        const CommonParameters& p = commonParameters(*modelData(S).parameters);
        double* signals = S->hostInfo->zcInfo->nonsampledZcSignals;
        signals[upperLimitCrossing] = *u - p.saturationUpperLimit;
        signals[lowerLimitCrossing] = *u - p.saturationLowerLimit;
    }
}

void mdlGetTimeOfNextVarHit(SimStruct* S) {
    ssSetErrorStatus(S,
                     "To have a variable sample time, you must define "
                     "MDL_GET_TIME_OF_NEXT_VAR_HIT and add a mdlGetTimeOfNextVarHit routine");
}

}  // namespace zub
