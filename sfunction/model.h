// What a model must supply. This folder only declares it; the linker joins the two.
//
// The host alone keeps the order of calls, and no method checks it:
//
//     mdlInitializeSizes, mdlInitializeSampleTimes, mdlStart, mdlInitializeConditions,
//     then in each step mdlOutputs before mdlUpdate, mdlDerivatives and mdlZeroCrossings,
//     and mdlTerminate at the end.
//
// A method reports a failure through ssSetErrorStatus.
#pragma once

#include "sfunction/simstruct.h"

namespace zub {

struct ModelNames {
    const char* S_FUNCTION_NAME;  ///< Must equal the module's file name without its extension.
    const char* sFunctionLabel;   ///< How messages refer to the module.
};

extern const ModelNames& modelNames;

/// Registers states, ports and work vectors, and stops silently at the host's first refusal.
/// In a bare query mexErrMsgTxt may leave through it, so it must hold nothing with a destructor.
void mdlInitializeSizes(SimStruct* S);

/// Fills `sampleTimes` and `offsetTimes`, which the host has sized by then.
void mdlInitializeSampleTimes(SimStruct* S);

/// Prepares a run. Whether it succeeds or not, mdlTerminate gives back what it took.
void mdlStart(SimStruct* S);

/// Sets the initial `continuousStates`.
void mdlInitializeConditions(SimStruct* S);

/// Computes the output ports from the states and the inputs, in major and minor steps alike.
void mdlOutputs(SimStruct* S, int32_t tid);

/// Advances the discrete state, once in each major step.
void mdlUpdate(SimStruct* S, int32_t tid);

/// Fills `stateDerivatives`, for the inputs that the last mdlOutputs saw.
void mdlDerivatives(SimStruct* S);

/// Fills `nonsampledZcSignals`, whose changes of sign the solver locates.
void mdlZeroCrossings(SimStruct* S);

/// Called for a block with a variable sample time only.
void mdlGetTimeOfNextVarHit(SimStruct* S);

/// Ends a run. Safe after a failed or refused start, and when called twice.
void mdlTerminate(SimStruct* S);

}  // namespace zub
