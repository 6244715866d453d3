// The records that the host and a module share. Their layouts are the host's, byte for byte, and
// simstruct_layout.cpp holds the compiler to them in both builds.
//
// The host owns every record and all that it points to, unless a comment says otherwise. Pointers
// are valid when the method that needs them runs; those marked "may be null" need a test.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "sfunction/interface_version.h"
#include "sfunction/platform.h"

namespace zub {

struct NoBytes {};

/// A gap that belongs to the host, by its size in each build: never read, never written.
/// A gap that one build lacks must be declared [[no_unique_address]].
template <size_t In64Bit, size_t In32Bit>
using HostBytes = std::conditional_t<byBuild(In64Bit, In32Bit) == 0, NoBytes,
                                     std::array<std::byte, byBuild(In64Bit, In32Bit)>>;

struct SimStruct;

// ---- Values and flag bits ----------------------------------------------------------------------
// A bit whose meaning only the host knows is named by its number.

enum DataTypeId : int32_t {
    invalidTypeId = -10,
    doubleTypeId = 0,
    singleTypeId = 1,
    int8TypeId = 2,
    uint8TypeId = 3,
    int16TypeId = 4,
    uint16TypeId = 5,
    int32TypeId = 6,
    uint32TypeId = 7,
    booleanTypeId = 8,
    hostTypeId10 = 10,  ///< The host stores an element of this type as a signed 32-bit integer.
};

inline constexpr int32_t sizesQueryMode = 1;  ///< SimHostInfo::simulationMode in a bare query.
inline constexpr int32_t majorTimeStep = 1;   ///< SimHostInfo::simTimeStep; all else is minor.

namespace hostFlag {
inline constexpr uint32_t bit0 = 1U << 0;
inline constexpr uint32_t bit1 = 1U << 1;
inline constexpr uint32_t bit12 = 1U << 12;  ///< Cleared by every error report.
}  // namespace hostFlag

namespace sizesFlag {
inline constexpr uint32_t dimensionInfoMethods = 1U << 0;  ///< The host's choice; see SimMethods.
inline constexpr uint32_t bit1 = 1U << 1;
inline constexpr uint32_t bit24 = 1U << 24;
}  // namespace sizesFlag

namespace option {
inline constexpr uint32_t bit8 = 1U << 8;
inline constexpr uint32_t bit11 = 1U << 11;
inline constexpr uint32_t bit13 = 1U << 13;
}  // namespace option

/// A two-bit field of a port's `portFlags`.
struct PortFlagField {
    int lowBit;

    constexpr uint32_t get(uint32_t flags) const { return (flags >> lowBit) & 3U; }
    constexpr void set(uint32_t& flags, uint32_t value) const {
        flags = (flags & ~(3U << lowBit)) | (value << lowBit);
    }
};

// ---- Ports and work vectors --------------------------------------------------------------------

struct InputPortInfo {
    static constexpr uint32_t flagBit0 = 1U << 0;
    static constexpr PortFlagField reuse{1};
    static constexpr PortFlagField dimsMode{10};  ///< 0 when `width` is the current width.

    int32_t width;
    int32_t directFeedThrough;
    int32_t dataTypeId;
    HostBytes<4, 4> gap0;
    const double* const* signalPtrs;  ///< One pointer per element. May be null.
    HostBytes<4, 4> gap1;
    uint32_t portFlags;
    [[no_unique_address]] HostBytes<0, 4> gap2;
    double portSampleTime;
    double portOffsetTime;
    HostBytes<16, 12> gap3;
    int32_t numDims;
    [[no_unique_address]] HostBytes<4, 0> gap4;
};

struct OutputPortInfo {
    static constexpr PortFlagField reuse{0};
    static constexpr PortFlagField dimsMode{13};  ///< 0 when `width` is the current width.

    int32_t width;
    int32_t dataTypeId;
    HostBytes<8, 4> gap0;
    double* signal;
    HostBytes<4, 4> gap1;
    uint32_t portFlags;
    double portSampleTime;
    double portOffsetTime;
    HostBytes<16, 12> gap2;
    int32_t numDims;
    [[no_unique_address]] HostBytes<4, 0> gap3;
};

/// A port's dimensions, proposed by either side. Valid during the call that it is passed to.
struct PortDimsInfo {
    int32_t width;  ///< The number of elements, or -1.
    int32_t numDims;
    const int32_t* dims;
    void* auxLink;
};

struct PortDimsEntry {
    const int32_t* currentDims;  ///< As many as the port's `numDims`.
    HostBytes<64, 32> gap0;
};

struct DWorkInfo {
    int32_t width;
    int32_t dataTypeId;
    HostBytes<8, 4> gap0;
    void* array;  ///< In place by the time mdlStart runs.
    const char* name;
    HostBytes<8, 4> gap1;
};

// ---- Records of which only the beginning is known ----------------------------------------------

struct PortDimsLists {
    const PortDimsEntry* inputEntries;
    const PortDimsEntry* outputEntries;
};

struct HostDimsInfo {
    HostBytes<16, 8> gap0;
    const PortDimsLists* portDimsLists;
};

struct HostZcInfo {
    HostBytes<168, 136> gap0;
    double* nonsampledZcSignals;
};

// ---- Method tables -----------------------------------------------------------------------------
// Any entry may be null.

using PlainMethod = void (*)(SimStruct*);
using TaskMethod = void (*)(SimStruct*, int32_t tid);
using PortMethod = void (*)(SimStruct*, int32_t port);
using PortValueMethod = void (*)(SimStruct*, int32_t port, int32_t value);
using PortTimesMethod = void (*)(SimStruct*, int32_t port, double sampleTime, double offsetTime);
using PortDimsMethod = void (*)(SimStruct*, int32_t port, const PortDimsInfo* dims);

/// Each union holds its second member while sizesFlag::dimensionInfoMethods is set.
struct SimMethods {
    PlainMethod mdlInitializeSizes;
    HostBytes<16, 8> gap0;
    union {
        PortValueMethod mdlSetInputPortWidth;
        PortDimsMethod mdlSetInputPortDimensionInfo;
    };
    union {
        PortValueMethod mdlSetOutputPortWidth;
        PortDimsMethod mdlSetOutputPortDimensionInfo;
    };
    PortValueMethod mdlSetInputPortDataType;
    PortValueMethod mdlSetOutputPortDataType;
    PlainMethod mdlInitializeSampleTimes;
    PortTimesMethod mdlSetInputPortSampleTime;
    PortTimesMethod mdlSetOutputPortSampleTime;
    PlainMethod mdlSetWorkWidths;
    HostBytes<8, 4> gap1;
    PlainMethod mdlInitializeConditions;
    PlainMethod mdlStart;
    PlainMethod mdlCheckParameters;
    HostBytes<8, 4> gap2;
    PlainMethod mdlGetTimeOfNextVarHit;
    TaskMethod mdlOutputs;
    TaskMethod mdlUpdate;
    PlainMethod mdlDerivatives;
    PlainMethod mdlZeroCrossings;
    PlainMethod mdlTerminate;
    PortValueMethod mdlSetInputPortComplexSignal;
    PortValueMethod mdlSetOutputPortComplexSignal;
};

/// Filled by the host alone, whose table may be longer.
struct SimExtraMethods {
    HostBytes<16, 8> gap0;
    PortValueMethod mdlSetInputPortFrameData;
    HostBytes<8, 4> gap1;
    PlainMethod mdlSetDefaultPortDimensionInfo;
    PlainMethod mdlSetDefaultPortDataTypes;
    PlainMethod mdlSetDefaultPortComplexSignals;
    HostBytes<96, 48> gap2;
    PortMethod mdlInitializePropagationPass;
};

// ---- The host's functions ----------------------------------------------------------------------
// The host reads what a pointer argument points to during the call only.

/// These three answer 0 to refuse. Once a count is accepted, that many records exist.
using RegisterPortsFcn = int32_t (*)(void* arg, int32_t count);
using SetDWorkCountFcn = int32_t (*)(SimStruct*, int32_t count);
using SetPortDimsFcn = int32_t (*)(SimStruct*, int32_t port, const PortDimsInfo* dims);

using HostGenericFcn = int32_t (*)(SimStruct*, int32_t code, int32_t index, void* data);

#if ZUB_64_BIT
/// The data of the generic requests that carry more than one value.
struct GenericCallRecord {
    int32_t firstValue;
    int32_t secondValue;
    uint8_t byteValue;
};
#else
using CallSysFcn = int32_t (*)(void* arg1, int32_t arg2, int32_t tid);
#endif

/// How the host's writers take a complex value: the first real and the first imaginary part.
struct ComplexPair {
    const void* re;
    const void* im;
};

/// The line and name-value writers answer 1 for success, the parameter writer anything but 0.
using RtwLineWriter = int32_t (*)(void* arg, const char* line);
using RtwNameValueWriter = int32_t (*)(void* arg, int32_t type, const char* name, const void* value,
                                       int32_t dataType, int32_t firstCount, int32_t secondCount);
using RtwParamWriter = int32_t (*)(void* arg, int32_t type, const char* name, const char* text,
                                   const void* value, int32_t dataType, int32_t firstCount,
                                   int32_t secondCount);

// ---- The block instance ------------------------------------------------------------------------

/// The state of the simulation, and the host's services. Any of the functions may be null.
struct SimHostInfo {
    int32_t simulationMode;
    HostBytes<12, 4> gap0;
    const int32_t* sampleHits;  ///< By task id: non-zero when the task has a hit in this step.
    HostBytes<40, 40> gap1;
    int32_t simTimeStep;
    int32_t fatalErrorShown;
    HostBytes<40, 28> gap2;
    int32_t variableStepSolver;
    HostBytes<28, 20> gap3;
    int32_t solverNeedsReset;  ///< Set by the model, cleared by the host.
    uint32_t hostFlags;
    HostBytes<88, 68> gap4;
    HostZcInfo* zcInfo;
    HostBytes<16, 8> gap5;
    const PortDimsInfo* proposedDimsInfo;
    HostBytes<48, 28> gap6;
    RtwLineWriter rtwLineWriter;
    RtwNameValueWriter rtwNameValueWriter;
    RtwParamWriter rtwParamWriter;
    void* rtwWriterArg;
    HostBytes<16, 8> gap7;
    HostGenericFcn hostGenericFcn;
    HostBytes<40, 20> gap8;
    int32_t proposedValue;
    HostBytes<36, 32> gap9;
    SetPortDimsFcn setInputPortDimsFcn;
    SetPortDimsFcn setOutputPortDimsFcn;
    HostBytes<64, 44> gap10;
    double proposedSampleTime;
    double proposedOffsetTime;
    HostBytes<32, 16> gap11;
};

/// A row of 32-bit entries. The command-line call returns all of them, gaps included.
struct SimSizes {
    int32_t continuousStateCount;
    HostBytes<4, 4> gap0;
    int32_t outputPortCount;
    int32_t inputPortCount;
    int32_t hostCallIndex;  ///< Set by the host before a method call: the port, or a task id.
    HostBytes<4, 4> gap1;
    int32_t sampleTimeCount;
    int32_t expectedParamCount;
    int32_t iWorkCount;
    int32_t rWorkCount;
    int32_t pWorkCount;
    HostBytes<16, 16> gap2;
    std::array<uint32_t, 4> modelChecksum;
    int32_t interfaceVersion;
    int32_t nonsampledZcCount;
    HostBytes<8, 8> gap3;
    uint32_t options;
    HostBytes<24, 24> gap4;
    int32_t setupMarker;
    uint32_t sizesFlags;
    HostBytes<32, 24> gap5;
};

/// One block in one simulation: the first argument of every method and access function.
struct SimStruct {
    const char* modelName;  ///< The module's file name without its extension.
    const char* path;       ///< The block's path in the diagram. May be null.
    HostBytes<8, 4> gap0;
    SimStruct* root;          ///< Receives the errors. May be this record itself.
    const char* errorStatus;  ///< Meaningful in the root only; see error_status.h.
    SimSizes sizes;
    RegisterPortsFcn regNumInputPortsFcn;
    void* regNumInputPortsArg;
    RegisterPortsFcn regNumOutputPortsFcn;
    void* regNumOutputPortsArg;
    InputPortInfo* inputs;
    OutputPortInfo* outputs;
    int32_t paramCount;
    [[no_unique_address]] HostBytes<4, 0> gap1;
    const mxArray** params;
    HostBytes<40, 20> gap2;
    double* continuousStates;
    HostBytes<16, 12> gap3;
    double* stateDerivatives;
    HostBytes<8, 4> gap4;
    void* auxByteBuffer;  ///< Left alone: nobody would free a block stored here.
    HostBytes<24, 12> gap5;
    const SimExtraMethods* extraMethods;
    HostBytes<40, 20> gap6;
    void* userData;  ///< Owned by the model.
    DWorkInfo* dWork;
    HostBytes<32, 20> gap7;
    const void* genericCallGate;  ///< Null when the host wants no generic calls at registration.
    const HostDimsInfo* currentDimsInfo;
    HostBytes<8, 8> gap8;
    SimHostInfo* hostInfo;
    HostBytes<8, 4> gap9;
#if !ZUB_64_BIT
    void* const* callSysArgs1;
    const int32_t* callSysArgs2;
    const CallSysFcn* callSysFcns;
#endif
    HostBytes<88, 32> gap10;
    SetDWorkCountFcn setDWorkCountFcn;  ///< May be null.
    [[no_unique_address]] HostBytes<0, 4> gap11;
    double* sampleTimes;
    double* offsetTimes;
    HostBytes<16, 12> gap12;
    const int32_t* sampleTimeTaskIds;
    SimMethods methods;
    HostBytes<8, 8> gap13;
};

}  // namespace zub
