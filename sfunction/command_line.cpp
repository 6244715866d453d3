/*
 * Answers a command-line call by validating its arguments, finding or building a SimStruct, and
 * letting the model register its sizes in it. A record handed over as address words gets the
 * model's methods installed; without one, a stand-alone record is built from host memory, with its
 * own port registration functions. Both paths then meet in mdlInitializeSizes, whose results are
 * flattened into a column of doubles. Errors leave through mexErrMsgTxt, so the frames here hold
 * only objects without destructors.
 */
#include "sfunction/command_line.h"

#include <algorithm>
#include <bit>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "sfunction/int32.h"
#include "sfunction/model.h"
#include "sfunction/protocol.h"

namespace zub {
namespace {

/// Right-hand arguments beyond these are S-function parameters.
constexpr int fixedArgumentCount = 4;

// The text is built on the stack because control never comes back to free it. Anything beyond 255
// characters is cut off.
[[noreturn, gnu::format(gnu_printf, 1, 2)]] void endCall(const char* format, ...) {
    char message[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    mexErrMsgTxt(message);
}

template <class T>
T* allocateFromHost(int32_t count) {
    // The count must not be negative, since the conversion to size_t would turn it into a huge
    // request.
    void* memory = mxCalloc(static_cast<size_t>(count), sizeof(T));
    if (memory == nullptr) {
        endCall("%s ran out of memory", modelNames.sFunctionLabel);
    }
    return static_cast<T*>(memory);
}

/// The value of a real numeric scalar that is a whole number within 32 bits.
std::optional<int32_t> integerIn(const mxArray* array) {
    if (mxGetM(array) != 1 || mxGetN(array) != 1 || mxIsComplex(array) || !mxIsNumeric(array)) {
        return std::nullopt;
    }
    const double value = mxGetScalar(array);
    const std::optional<int32_t> whole = truncateToInt32(value);
    // An empty optional equals no number, so a NaN or an oversized value is refused here together
    // with fractions: 2.5 truncates to 2, and 2 is not 2.5.
    return whole == value ? whole : std::nullopt;
}

void checkArguments(int nlhs, int nrhs, const mxArray* prhs[]) {
    const char* label = modelNames.sFunctionLabel;
    if (nrhs < fixedArgumentCount) {
        endCall("%s must be called with at least 4 right hand arguments", label);
    }
    if (nlhs > 1) {
        endCall("%s called with too many left hand arguments", label);
    }
    // The check of nrhs has to come first, because prhs[3] exists only with four arguments or
    // more.
    const std::optional<int32_t> flag = integerIn(prhs[3]);
    if (!flag) {
        endCall("The 4th right hand argument, FLAG, passed to %s must be an integer", label);
    }
    if (*flag != 0) {
        endCall("Invalid flag passed to %s", label);
    }
}

/// The SimStruct that the argument hands over, or null if it is no hand-over.
SimStruct* handedOverIn(const mxArray* array) {
    if (mxGetM(array) != addressWordCount + 1 || mxGetN(array) == 0 ||
        mxGetClassID(array) != mxClassID::float64 || mxIsComplex(array) || mxIsSparse(array)) {
        return nullptr;
    }
    const double* column = mxGetPr(array);
    if (column == nullptr || column[addressWordCount] != interfaceVersion) {
        return nullptr;
    }
    std::array<int32_t, addressWordCount> words{};
    for (size_t i = 0; i < words.size(); ++i) {
        // Each word travels as a signed number: 0xFFFFFFFF has to arrive as -1, for 4294967295
        // does not fit and the argument then counts as no hand-over.
        const std::optional<int32_t> word = truncateToInt32(column[i]);
        if (!word) {
            return nullptr;
        }
        words[i] = *word;
    }
    return std::bit_cast<SimStruct*>(words);
}

void checkName(const SimStruct* S) {
    const char* name = modelNames.S_FUNCTION_NAME;
    if (std::strcmp(name, "simulink_only_sfcn") != 0 && std::strcmp(name, S->modelName) != 0) {
        endCall(
            "S-function name mismatch. Name in source is \"#define S_FUNCTION_NAME %s\", "
            "whereas name of the S-function MEX file is \"%s\". The source needs to be updated",
            name, S->modelName);
    }
}

void installMethods(SimMethods& slots) {
    slots.mdlInitializeSizes = mdlInitializeSizes;
    slots.mdlInitializeSampleTimes = mdlInitializeSampleTimes;
    slots.mdlInitializeConditions = mdlInitializeConditions;
    slots.mdlStart = mdlStart;
    slots.mdlGetTimeOfNextVarHit = mdlGetTimeOfNextVarHit;
    slots.mdlOutputs = mdlOutputs;
    slots.mdlUpdate = mdlUpdate;
    slots.mdlDerivatives = mdlDerivatives;
    slots.mdlZeroCrossings = mdlZeroCrossings;
    slots.mdlTerminate = mdlTerminate;
}

constexpr int sizesRowCount = sizeof(SimSizes) / sizeof(int32_t);

/// Every entry is read as signed, but for the checksum and the options.
void fillSizesVector(double* rows, const SimSizes& sizes) {
    const auto entries = std::bit_cast<std::array<int32_t, sizesRowCount>>(sizes);
    std::copy(entries.begin(), entries.end(), rows);
    // This overwrites entries that the signed copy above may have made negative: a checksum word
    // of 0xFFFFFFFF must come out as 4294967295, not -1.
    std::copy(sizes.modelChecksum.begin(), sizes.modelChecksum.end(),
              rows + offsetof(SimSizes, modelChecksum) / sizeof(int32_t));
    rows[offsetof(SimSizes, options) / sizeof(int32_t)] = sizes.options;
}

template <class Port>
int32_t registerPorts(SimStruct* S, int32_t count, int32_t& portCount, Port*& ports) {
    if (count < 0) {
        return 0;
    }
    portCount = count;
    S->sizes.sizesFlags |= sizesFlag::bit1;
    // Zero ports is a valid registration: the count and the flag are recorded, and the pointer
    // stays as it was.
    if (count > 0) {
        ports = allocateFromHost<Port>(count);
    }
    return 1;
}

}  // namespace

void ssCommandLineCall(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
    checkArguments(nlhs, nrhs, prhs);

    SimStruct* S = handedOverIn(prhs[1]);
    if (S != nullptr) {
        checkName(S);
        installMethods(S->methods);
    } else {
        S = ssCreateCommandLineSimStruct(nrhs, prhs);
    }
    S->sizes.interfaceVersion = interfaceVersion;
    mdlInitializeSizes(S);

    plhs[0] = mxCreateDoubleMatrix_700(sizesRowCount, 1, 0);
    // Set before the copy below, so that the bit reaches the vector as well as the record.
    S->sizes.options |= option::bit13;
    fillSizesVector(mxGetPr(plhs[0]), S->sizes);
}

SimStruct* ssCreateCommandLineSimStruct(int nrhs, const mxArray* prhs[]) {
    auto* S = allocateFromHost<SimStruct>(1);
    S->hostInfo = allocateFromHost<SimHostInfo>(1);
    S->hostInfo->simulationMode = sizesQueryMode;
    // The error status functions go through root and its hostInfo, so a record without a parent
    // must be its own root.
    S->root = S;
    S->modelName = modelNames.S_FUNCTION_NAME;
    S->path = modelNames.S_FUNCTION_NAME;
    // With six arguments paramCount is 2. With four, the count stays zero and params null from the
    // zero-filled allocation.
    if (nrhs > fixedArgumentCount) {
        S->paramCount = nrhs - fixedArgumentCount;
        S->params = allocateFromHost<const mxArray*>(S->paramCount);
        std::copy_n(prhs + fixedArgumentCount, S->paramCount, S->params);
    }
    S->regNumInputPortsFcn = ssRegisterNumInputPorts;
    S->regNumInputPortsArg = S;
    S->regNumOutputPortsFcn = ssRegisterNumOutputPorts;
    S->regNumOutputPortsArg = S;
    return S;
}

int32_t ssRegisterNumInputPorts(void* arg, int32_t count) {
    auto* S = static_cast<SimStruct*>(arg);
    return registerPorts(S, count, S->sizes.inputPortCount, S->inputs);
}

int32_t ssRegisterNumOutputPorts(void* arg, int32_t count) {
    auto* S = static_cast<SimStruct*>(arg);
    return registerPorts(S, count, S->sizes.outputPortCount, S->outputs);
}

}  // namespace zub
