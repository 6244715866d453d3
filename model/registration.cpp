// Telling the host what the block is.

#include "model/instance.h"
#include "sfunction/error_status.h"
#include "sfunction/generic_calls.h"
#include "sfunction/model.h"
#include "sfunction/ports.h"

namespace zub {
namespace {

/// Sets a property that only the host understands to zero: a byte in the newer interface version,
/// a 32-bit integer in the older.
void clearHostProperty(SimStruct* S, int32_t code) {
    // Without the host's call gate the property is left as it is, and registration goes on.
    if (S->genericCallGate != nullptr) {
        std::conditional_t<is64Bit, uint8_t, int32_t> zero = 0;
        ssCallHostGeneric(S, code, 0, &zero);
    }
}

template <class Port>
void declareDouble(const SimStruct* S, Port& port) {
    // During a sizes query the port keeps the type it already has.
    if (S->hostInfo->simulationMode != sizesQueryMode) {
        port.dataTypeId = doubleTypeId;
    }
}

template <class Port>
void declareContinuous(Port& port) {
    // Period 0 with offset 0 is Simulink's continuous sample time.
    port.portSampleTime = 0.0;
    port.portOffsetTime = 0.0;
}

bool registerOutputPort(SimStruct* S) {
    // The || stops at the first refusal, so outputs[0] is touched only after the host has accepted
    // one port and its width.
    if (S->regNumOutputPortsFcn(S->regNumOutputPortsArg, 1) == 0 ||
        ssSetOutputPortVectorWidth(S, 0, 1) == 0) {
        return false;
    }
    if constexpr (!is64Bit) {
        clearHostProperty(S, 130);
    }
    OutputPortInfo& port = S->outputs[0];
    declareDouble(S, port);
    declareContinuous(port);
    OutputPortInfo::reuse.set(port.portFlags, 1);
    return true;
}

bool registerInputPort(SimStruct* S) {
    if (S->regNumInputPortsFcn(S->regNumInputPortsArg, 1) == 0 ||
        ssSetInputPortVectorWidth(S, 0, 1) == 0) {
        return false;
    }
    if constexpr (!is64Bit) {
        clearHostProperty(S, 129);
    }
    InputPortInfo& port = S->inputs[0];
    declareDouble(S, port);
    // Tells the host that the output depends on the input of the same step, so the block that
    // drives this one has to run first.
    ssSetInputPortDirectFeedThrough(S, 0, 1);
    declareContinuous(port);
    port.portFlags &= ~InputPortInfo::flagBit0;
    InputPortInfo::reuse.set(port.portFlags, 0);
    return true;
}

// The host goes by dataTypeId while in() casts to T, so the two have to agree, as uint32_t and
// uint32TypeId do.
template <class T>
void describe(SimStruct* S, const WorkVector<T>& vector) {
    DWorkInfo& info = S->dWork[vector.index];
    info.name = vector.name;
    info.width = 1;
    if (vector.dataTypeId) {
        info.dataTypeId = *vector.dataTypeId;
    }
}

bool registerWorkVectors(SimStruct* S) {
    // A missing callback counts as a refusal; dWork entries are written only once the count is
    // accepted.
    if (S->setDWorkCountFcn == nullptr || S->setDWorkCountFcn(S, workVectorCount) == 0) {
        return false;
    }
    describe(S, outputNoise);
    describe(S, stateNoise);
    describe(S, outputNoiseGenerator);
    describe(S, stateNoiseGenerator);
    describe(S, saturationMode);
    return true;
}

}  // namespace

// Bound at compile time, so it can be read before any dynamic initialization, whatever the order
// of the files.
constinit const ModelNames& modelNames = dataSet.names;

// Works in stages, and an early return leaves the earlier settings in place: counts, ports,
// setupMarker, work vectors, parameter count, options.
void mdlInitializeSizes(SimStruct* S) {
    SimSizes& sizes = S->sizes;
    sizes.sampleTimeCount = rateCount;
    sizes.continuousStateCount = stateCount;
    sizes.nonsampledZcCount = zeroCrossingCount;
    S->hostInfo->hostFlags &= ~(hostFlag::bit0 | hostFlag::bit1);

    if (!registerOutputPort(S) || !registerInputPort(S)) {
        return;
    }
    sizes.setupMarker = 1;

    if (!registerWorkVectors(S)) {
        return;  // A bare query always ends here.
    }
    // Stored before the test, so the host can see the expected count even when the two differ. The
    // block takes no parameters: a paramCount of 1 returns with the options unset.
    sizes.expectedParamCount = 0;
    if (S->paramCount != sizes.expectedParamCount || ssHasErrorStatus(S)) {
        return;
    }

    sizes.options = option::bit8 | option::bit11;
    if constexpr (is64Bit) {
        clearHostProperty(S, 197);
        clearHostProperty(S, 207);
    } else {
        sizes.sizesFlags |= sizesFlag::bit24;
    }
}

// Fills the two entries that sampleTimeCount announced. With offset 0 the noise hits fall on
// multiples of the period: 0.25 s would give 0, 0.25, 0.5.
void mdlInitializeSampleTimes(SimStruct* S) {
    S->sampleTimes[continuousRate] = 0.0;
    S->sampleTimes[noiseRate] = dataSet.sampleTime;
    S->offsetTimes[continuousRate] = 0.0;
    S->offsetTimes[noiseRate] = 0.0;
}

}  // namespace zub
