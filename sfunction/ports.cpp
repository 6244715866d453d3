/*
 * Gives a model access to its ports: it proposes dimensions to the host, computes current widths,
 * and hands out input signals. Proposals are packed into a PortDimsInfo and passed to the host's
 * function for that direction, whose answer is returned. Input signal and feedthrough calls first
 * test the port index against the registered count. A failed test is formatted into a temporary
 * buffer and shown in a dialog, after which control returns to the caller, so callers must still
 * handle a null result.
 */
#include "sfunction/ports.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sfunction/int32.h"

namespace zub {
namespace {

// ---- Dimensions --------------------------------------------------------------------------------

constexpr PortDimsInfo defaultPortDimsInfo{
    .width = -1, .numDims = -1, .dims = nullptr, .auxLink = nullptr};

int32_t proposeDims(SetPortDimsFcn setDims, SimStruct* S, int32_t port, const PortDimsInfo& info) {
    // With no host function the proposal counts as accepted, although nothing is recorded here.
    return setDims != nullptr ? setDims(S, port, &info) : 1;
}

int32_t proposeMatrix(SetPortDimsFcn setDims, SimStruct* S, int32_t port, int32_t m, int32_t n) {
    const int32_t dims[] = {m, n};
    PortDimsInfo info = defaultPortDimsInfo;
    // One unknown dimension makes the whole width unknown. Multiplying regardless would give -4
    // for -1 by 4, and 1 for -1 by -1, while 3 by 4 rightly gives 12.
    info.width = m == -1 || n == -1 ? -1 : wrappingProduct(m, n);
    info.numDims = 2;
    // The array lives in this frame, so the pointer is good only until the host's function
    // returns.
    info.dims = dims;
    return proposeDims(setDims, S, port, info);
}

int32_t proposeVector(SetPortDimsFcn setDims, SimStruct* S, int32_t port, int32_t width) {
    PortDimsInfo info = defaultPortDimsInfo;
    info.width = width;
    info.numDims = 1;
    // A vector's only dimension is its width, so the pointer refers to the field beside it. A copy
    // of info would still point at this original.
    info.dims = &info.width;
    return proposeDims(setDims, S, port, info);
}

/// `currentDimsInfo` need not exist unless there is a dimension to read from it.
template <class Port>
int32_t currentWidth(const SimStruct* S, const Port* ports,
                     const PortDimsEntry* PortDimsLists::*entries, int32_t port) {
    const Port& info = ports[port];
    // Mode zero means that the registered width holds. Otherwise the width is the product of the
    // current dimensions: 2 and 5 give 10, and an empty list gives 1.
    if (Port::dimsMode.get(info.portFlags) == 0) {
        return info.width;
    }
    int32_t width = 1;
    for (int32_t i = 0; i < info.numDims; ++i) {
        const PortDimsEntry& entry = (S->currentDimsInfo->portDimsLists->*entries)[port];
        width = wrappingProduct(width, entry.currentDims[i]);
    }
    return width;
}

// ---- Checks and their reports ------------------------------------------------------------------

bool hasInputPort(const SimStruct* S, int32_t port) {
    return port >= 0 && port < S->sizes.inputPortCount;
}

// The path goes to strlen and to a %s, and neither accepts a null pointer.
const char* pathOf(const SimStruct* S) { return S->path != nullptr ? S->path : ""; }

/// Shows a text that names the S-function and the block, cut to `room` bytes beyond those names.
[[gnu::format(gnu_printf, 3, 4)]] void reportFatal(SimStruct* S, size_t room, const char* format,
                                                   ...) {
    // The room has to cover the fixed text, the printed numbers and the final zero. Whoever
    // lengthens a message must raise its number too, or vsnprintf cuts off the end.
    const size_t size = std::strlen(S->modelName) + std::strlen(pathOf(S)) + room;
    auto* message = static_cast<char*>(std::malloc(size));
    if (message == nullptr) {
        return;
    }
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, size, format, args);
    va_end(args);

    // Raised before the dialog is requested, so the flag already stands while the host runs that
    // call.
    S->hostInfo->fatalErrorShown = 1;
    ssShowFatalError(S, message);
    std::free(message);
}

// The typing slips in these texts are kept on purpose.

[[gnu::cold, gnu::noinline]] void reportAccessOutOfRange(SimStruct* S, int32_t port) {
    // The port is shown counting from 1 but the range from 0: port 2 of 2 is reported as '3' with
    // the range [0..1]. The sums wrap because an unchecked port may be INT32_MAX, where a plain +
    // 1 would overflow.
    const int32_t count = S->sizes.inputPortCount;
    reportFatal(
        S, 399,
        "S-function '%s' in block '%s' is attempting to access the signal from input port '%d' "
        "in one its methods. However, the S-function's mdlInitializeSizes routine has configured "
        "the block to have only %d input port(s). The incorrect access will cause a segmentation "
        "violation. Please verify that all calls to ssGetInputPort[Real]Signal[Ptrs]() are using "
        "port indices in the range [0..%d].\n",
        S->modelName, pathOf(S), wrappingSum(port, 1), count, wrappingSum(count, -1));
}

// Called only for a port that passed hasInputPort. It is therefore below the port count, and the
// plain port + 1 cannot overflow.
[[gnu::cold, gnu::noinline]] void reportSignalMissing(SimStruct* S, int32_t port) {
    reportFatal(
        S, 553,
        "S-function '%s' in block '%s' is attempting to access the signal from input port '%d' "
        "in one its methods. However, the S-function's mdlInitializeSizes routine did not "
        "register the ssSetInputPortDirectFeedThrough macro or the direct feedthrough flag has "
        "been set to zero. This will cause a segmentation violation. %s",
        S->modelName, pathOf(S), port + 1,
        "Please verify that the ssSetInputPortDirectFeedThrough is declared in mdlInitializeSizes "
        "and the direct feedthrough flag is set to one when accessing the input port signals in "
        "the mdlOutputs and/or mdlGetTimeOfNextVarHit method(s).");
}

[[gnu::cold, gnu::noinline]] void reportFeedThroughOutOfRange(SimStruct* S, int32_t port) {
    const int32_t count = S->sizes.inputPortCount;
    reportFatal(
        S, 438,
        "S-function '%s' in block '%s' is setting or clearing the direct feedthrough flag for "
        "port %d. However, the S-function's mdlInitializeSizes routine has configured the block "
        "to have only %d input port(s). Setting of clearing the direct feedthrough flag for an "
        "invalid port index will cause a segmentation violation. "
        "Please verify that all calls to ssSetInputPortDirectFeedThrough are using port indices "
        "in the range [0..%d].\n",
        S->modelName, pathOf(S), wrappingSum(port, 1), count, wrappingSum(count, -1));
}

}  // namespace

int32_t ssSetInputPortMatrixDims(SimStruct* S, int32_t port, int32_t m, int32_t n) {
    return proposeMatrix(S->hostInfo->setInputPortDimsFcn, S, port, m, n);
}

int32_t ssSetOutputPortMatrixDims(SimStruct* S, int32_t port, int32_t m, int32_t n) {
    return proposeMatrix(S->hostInfo->setOutputPortDimsFcn, S, port, m, n);
}

int32_t ssSetInputPortVectorWidth(SimStruct* S, int32_t port, int32_t width) {
    return proposeVector(S->hostInfo->setInputPortDimsFcn, S, port, width);
}

int32_t ssSetOutputPortVectorWidth(SimStruct* S, int32_t port, int32_t width) {
    return proposeVector(S->hostInfo->setOutputPortDimsFcn, S, port, width);
}

int32_t ssGetInputPortCurrentWidth(const SimStruct* S, int32_t port) {
    return currentWidth(S, S->inputs, &PortDimsLists::inputEntries, port);
}

int32_t ssGetOutputPortCurrentWidth(const SimStruct* S, int32_t port) {
    return currentWidth(S, S->outputs, &PortDimsLists::outputEntries, port);
}

const double* const* ssGetInputPortRealSignalPtrs(SimStruct* S, int32_t port) {
    // The index is tested before S->inputs is touched, since a bad one would read outside the
    // array. Either failure ends in a null result, so one null test covers both for the caller.
    if (!hasInputPort(S, port)) {
        reportAccessOutOfRange(S, port);
        return nullptr;
    }
    const double* const* signalPtrs = S->inputs[port].signalPtrs;
    if (signalPtrs == nullptr) {
        reportSignalMissing(S, port);
    }
    return signalPtrs;
}

const double* const* ssGetInputPortSignalPtrs(SimStruct* S, int32_t port) {
    return ssGetInputPortRealSignalPtrs(S, port);
}

// An invalid port is reported and changes nothing. The setter returns no result, so its caller
// cannot tell.
void ssSetInputPortDirectFeedThrough(SimStruct* S, int32_t port, int32_t value) {
    if (hasInputPort(S, port)) {
        S->inputs[port].directFeedThrough = value;
    } else {
        reportFeedThroughOutOfRange(S, port);
    }
}

// Unlike mexErrMsgTxt, this normally returns once the dialog has been requested, which lets
// reportFatal free its buffer. The strings are left for the host to reclaim.
void ssShowFatalError(SimStruct* /*S*/, const char* message) {
    mxArray* title = mxCreateString("Fatal Error");
    mxArray* mode = mxCreateString("modal");
    mxArray* arguments[] = {mxCreateString(message), title, mode};
    mexCallMATLAB(0, nullptr, 3, arguments, "errordlg");
}

int32_t ssDataTypeIdFromClass(const mxArray* array) {
    switch (mxGetClassID(array)) {
    case mxClassID::logical:
        return booleanTypeId;
    case mxClassID::float64:
        return doubleTypeId;
    case mxClassID::float32:
        return singleTypeId;
    case mxClassID::int8:
        return int8TypeId;
    case mxClassID::uint8:
        return uint8TypeId;
    case mxClassID::int16:
        return int16TypeId;
    case mxClassID::uint16:
        return uint16TypeId;
    case mxClassID::int32:
        return int32TypeId;
    case mxClassID::uint32:
        return uint32TypeId;
    // Character arrays end up here although mxClassID lists them, as does any class without a case
    // above.
    default:
        return invalidTypeId;
    }
}

}  // namespace zub
