// The entry point, and the dispatch of the host's method flags.

#include "sfunction/command_line.h"
#include "sfunction/error_status.h"
#include "sfunction/int32.h"
#include "sfunction/model.h"
#include "sfunction/protocol.h"

namespace zub {
namespace {

/// Calls the method, or reports the text if there is none.
template <class Method, class... Args>
void callOrReport(SimStruct* S, const char* unexpected, Method method, Args... args) {
    // A null method is an ordinary outcome here and ends as an error text in S, so the caller
    // needs no check before passing a slot. The arguments are evaluated either way, before the
    // test.
    if (method != nullptr) [[likely]] {
        method(S, args...);
    } else {
        ssSetErrorStatus(S, unexpected);
    }
}

/// The model's own method while its slot is filled. What the slot holds is never called.
template <class Method>
Method ifInstalled(Method slot, Method own) {
    // The slot serves as a yes or no, and the function called is one the compiler knows by name.
    // With mdlUpdate's slot empty, for example, an update flag ends in "Unexpected call to
    // mdlUpdate".
    return slot != nullptr ? own : nullptr;
}

/// The flags for which the model has no method: each calls what the host has put in the slot.
[[gnu::cold, gnu::noinline]] void dispatchOptional(SimStruct* S, MethodFlag flag) {
    const SimMethods& slots = S->methods;
    const SimHostInfo* host = S->hostInfo;
    // Read for every flag, though it means a port only to the methods that take one.
    const int32_t port = S->sizes.hostCallIndex;
    // Width and dimension methods share their slots, and this bit tells which kind is there.
    // Without it, a function that expects a dimension record could be called with a plain width,
    // or the other way round.
    const bool byDimensions = (S->sizes.sizesFlags & sizesFlag::dimensionInfoMethods) != 0;

    switch (flag) {
    case MethodFlag::setWorkWidths:
        return callOrReport(S, "Unexpected call to mdlSetWorkWidths", slots.mdlSetWorkWidths);
    case MethodFlag::checkParameters:
        return callOrReport(S, "Unexpected call to mdlCheckParameters", slots.mdlCheckParameters);
    case MethodFlag::setInputPortDataType:
        return callOrReport(S, "Unexpected call to mdlSetInputPortDataType",
                            slots.mdlSetInputPortDataType, port, host->proposedValue);
    case MethodFlag::setOutputPortDataType:
        return callOrReport(S, "Unexpected call to mdlSetOutputPortDataType",
                            slots.mdlSetOutputPortDataType, port, host->proposedValue);
    case MethodFlag::setInputPortWidth:
        // The slot may well be filled, but with the other kind of method. Passing null then turns
        // the call into the error text.
        return callOrReport(S, "Unexpected call to mdlSetInputPortWidth",
                            byDimensions ? nullptr : slots.mdlSetInputPortWidth, port,
                            host->proposedValue);
    case MethodFlag::setOutputPortWidth:
        return callOrReport(S, "Unexpected call to mdlSetOutputPortWidth",
                            byDimensions ? nullptr : slots.mdlSetOutputPortWidth, port,
                            host->proposedValue);
    case MethodFlag::setInputPortComplexSignal:
        return callOrReport(S, "Unexpected call to mdlSetInputPortComplexSignal",
                            slots.mdlSetInputPortComplexSignal, port, host->proposedValue);
    case MethodFlag::setOutputPortComplexSignal:
        return callOrReport(S, "Unexpected call to mdlSetOutputPortComplexSignal",
                            slots.mdlSetOutputPortComplexSignal, port, host->proposedValue);
    case MethodFlag::setInputPortSampleTime:
        return callOrReport(S, "Unexpected call to mdlSetInputPortSampleTime",
                            slots.mdlSetInputPortSampleTime, port, host->proposedSampleTime,
                            host->proposedOffsetTime);
    case MethodFlag::setOutputPortSampleTime:
        return callOrReport(S, "Unexpected call to mdlSetOutputPortSampleTime",
                            slots.mdlSetOutputPortSampleTime, port, host->proposedSampleTime,
                            host->proposedOffsetTime);
    case MethodFlag::setInputPortDimensionInfo:
        return callOrReport(S, "Unexpected call to mdlSetInputPortDimensionInfo",
                            byDimensions ? slots.mdlSetInputPortDimensionInfo : nullptr, port,
                            host->proposedDimsInfo);
    case MethodFlag::setOutputPortDimensionInfo:
        return callOrReport(S, "Unexpected call to mdlSetOutputPortDimensionInfo",
                            byDimensions ? slots.mdlSetOutputPortDimensionInfo : nullptr, port,
                            host->proposedDimsInfo);
    case MethodFlag::setInputPortFrameData:
        // The extra table is a separate record behind a pointer. It is followed only inside the
        // cases that use it, so it must be valid for these flags and is left alone for the others.
        return callOrReport(S, "Unexpected call to mdlSetInputPortFrameData",
                            S->extraMethods->mdlSetInputPortFrameData, port, host->proposedValue);
    case MethodFlag::setDefaultPortDimensionInfo:
        return callOrReport(S, "Unexpected call to mdlSetDefaultPortDimensionInfo",
                            S->extraMethods->mdlSetDefaultPortDimensionInfo);
    case MethodFlag::setDefaultPortDataTypes:
        return callOrReport(S, "Unexpected call to mdlSetDefaultPortDataTypes",
                            S->extraMethods->mdlSetDefaultPortDataTypes);
    case MethodFlag::setDefaultPortComplexSignals:
        return callOrReport(S, "Unexpected call to mdlSetDefaultPortComplexSignals",
                            S->extraMethods->mdlSetDefaultPortComplexSignals);
    case MethodFlag::initializePropagationPass:
        return callOrReport(S, "Unexpected call to mdlInitializePropagationPass",
                            S->extraMethods->mdlInitializePropagationPass, port);
#if ZUB_64_BIT
    case MethodFlag::getSimState:
        // There is no slot to look up for the two state methods, so the answer is an error at
        // once. In 32-bit these cases are absent and such a flag would end in the default below.
        return ssSetErrorStatus(S, "Unexpected call to mdlGetSimState (MDL_SIM_STATE not defined)");
    case MethodFlag::setSimState:
        return ssSetErrorStatus(S, "Unexpected call to mdlSetSimState (MDL_SIM_STATE not defined)");
#endif
    default:
        return ssSetErrorStatus(S, "Invalid flag encountered in simulink");
    }
}

// Sorts the flags into three groups. Sample times, outputs, zero crossings, the next variable hit
// and terminate go straight to the model's method, whatever the slots hold. Start, initial
// conditions, update and derivatives run only while their slot is filled. The rest goes to
// dispatchOptional, which is kept out of line so that this switch stays small.
void dispatch(SimStruct* S, MethodFlag flag) {
    const SimMethods& slots = S->methods;

    switch (flag) {
    case MethodFlag::initializeSampleTimes:
        return mdlInitializeSampleTimes(S);
    case MethodFlag::start:
        return callOrReport(S, "Unexpected call to mdlStart",
                            ifInstalled(slots.mdlStart, mdlStart));
    case MethodFlag::initializeConditions:
        return callOrReport(S, "Unexpected call to mdlInitializeConditions",
                            ifInstalled(slots.mdlInitializeConditions, mdlInitializeConditions));
    case MethodFlag::outputs:
        // Only -2 is passed on as it is; any other index, such as 3 or -1, becomes 0.
        return mdlOutputs(S, S->sizes.hostCallIndex == -2 ? -2 : 0);
    case MethodFlag::update:
        return callOrReport(S, "Unexpected call to mdlUpdate",
                            ifInstalled(slots.mdlUpdate, mdlUpdate), 0);
    case MethodFlag::derivatives:
        return callOrReport(S, "Unexpected call to mdlDerivatives",
                            ifInstalled(slots.mdlDerivatives, mdlDerivatives));
    case MethodFlag::zeroCrossings:
        return mdlZeroCrossings(S);
    case MethodFlag::getTimeOfNextVarHit:
        return mdlGetTimeOfNextVarHit(S);
    case MethodFlag::terminate:
        return mdlTerminate(S);
    default:
        return dispatchOptional(S, flag);
    }
}

// Kept out of line so that the conversion and the full switch stay out of the entry point, which
// sends only the less frequent flags here.
[[gnu::noinline]] void dispatchAny(SimStruct* S, double flag) {
    constexpr int32_t noSuchFlag = 0;
    // Casting a double that does not fit an int32_t is undefined in C++, so the conversion can
    // come back empty. Such a flag is replaced by 0 and takes the same path through the switch as
    // any other number.
    dispatch(S, MethodFlag{truncateToInt32(flag).value_or(noSuchFlag)});
}

}  // namespace
}  // namespace zub

// The sign of nlhs tells the two kinds of caller apart. Zero or more is a call from the command
// line with ordinary arguments. A negative count is a method call from the host, which must bring
// the flag in prhs[3] and the SimStruct, passed as an mxArray pointer, in plhs[1].
void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
    using namespace zub;
    if (nlhs >= 0) {
        return ssCommandLineCall(nlhs, plhs, nrhs, prhs);
    }
    // Read only after the command-line case has left, since such a call need not have four
    // arguments.
    const double flag = *mxGetPr(prhs[3]);
    auto* S = reinterpret_cast<SimStruct*>(plhs[1]);

    // A solver sends these two flags millions of times. Singled out, each compiles to a direct
    // jump to its method, with no conversion and no jump table.
    if (flag == static_cast<double>(MethodFlag::outputs)) {
        // The flags are small whole numbers that a double holds exactly, so comparing with ==
        // loses nothing.
        dispatch(S, MethodFlag::outputs);
    } else if (flag == static_cast<double>(MethodFlag::derivatives)) {
        // The slot is still tested on this path, so an empty one gives the error text here too.
        dispatch(S, MethodFlag::derivatives);
    } else {
        dispatchAny(S, flag);
    }
}
