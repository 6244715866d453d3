// How the host talks to a module through mexFunction(nlhs, plhs, nrhs, prhs).
//
// nlhs >= 0 is a command-line call. prhs[3] is the flag 0, and the result is the sizes vector.
//     If prhs[1] is the column {address words..., interfaceVersion}, the call is a hand-over: the
//     model registers in the host's SimStruct at that address. Otherwise it is a bare query.
//
// nlhs < 0 is a method call. plhs[1] is the SimStruct's address and prhs[3] holds a MethodFlag.
//     Every result, a failure included, comes back through the SimStruct.
#pragma once

#include "sfunction/simstruct.h"

namespace zub {

inline constexpr int32_t interfaceVersion = 10000 * sizeof(SimStruct) + 229;

/// A hand-over carries the address as this many signed 32-bit words, the low word first.
inline constexpr size_t addressWordCount = sizeof(uintptr_t) / sizeof(int32_t);

enum class MethodFlag : int32_t {
    initializeSampleTimes = 101,
    initializeConditions = 102,
    getTimeOfNextVarHit = 103,
    outputs = 104,
    update = 105,
    derivatives = 106,
    terminate = 107,
    zeroCrossings = 108,
    setWorkWidths = 111,
    checkParameters = 112,
    setInputPortDataType = 113,
    setOutputPortDataType = 114,
    setInputPortWidth = 115,
    setOutputPortWidth = 116,
    start = 117,
    setInputPortComplexSignal = 120,
    setOutputPortComplexSignal = 121,
    setInputPortSampleTime = 122,
    setOutputPortSampleTime = 123,
    setInputPortDimensionInfo = 126,
    setOutputPortDimensionInfo = 127,
    setInputPortFrameData = 128,
    setDefaultPortDimensionInfo = 131,
    setDefaultPortDataTypes = 132,
    setDefaultPortComplexSignals = 133,
    initializePropagationPass = 142,
#if ZUB_64_BIT
    getSimState = 144,
    setSimState = 145,
#endif
};

}  // namespace zub
