// Where the host expects every field. This file produces no code: it stops the build if a record
// in simstruct.h is laid out any other way.

#include <bit>

#include "sfunction/protocol.h"
#include "sfunction/simstruct.h"

namespace zub {

// Checking offsets says nothing about the order of bytes inside a field, so that is checked on its
// own.
static_assert(std::endian::native == std::endian::little);
// byBuild takes the 64-bit value first and the 32-bit value second, here and in all the checks
// below.
static_assert(interfaceVersion == byBuild(8480229, 5200229));

static_assert(sizeof(SimStruct) == byBuild(848, 520));
static_assert(offsetof(SimStruct, modelName) == byBuild(0x000, 0x000));
static_assert(offsetof(SimStruct, path) == byBuild(0x008, 0x004));
// Root lies three pointer widths in (24 or 12 bytes) and path only one, so a place between them
// has no check of its own. Adding or dropping a field there would still be caught, because root
// would move.
static_assert(offsetof(SimStruct, root) == byBuild(0x018, 0x00c));
static_assert(offsetof(SimStruct, errorStatus) == byBuild(0x020, 0x010));
// The sizes record is embedded, not pointed to, so its own size decides where the next field
// lands. In 64-bit it is 0x028 + 40 * 4 = 0x0c8, and in 32-bit 0x014 + 38 * 4 = 0x0ac, which are
// the two places of regNumInputPortsFcn. Growing SimSizes moves all that follows it.
static_assert(offsetof(SimStruct, sizes) == byBuild(0x028, 0x014));
static_assert(offsetof(SimStruct, regNumInputPortsFcn) == byBuild(0x0c8, 0x0ac));
static_assert(offsetof(SimStruct, regNumInputPortsArg) == byBuild(0x0d0, 0x0b0));
static_assert(offsetof(SimStruct, regNumOutputPortsFcn) == byBuild(0x0d8, 0x0b4));
static_assert(offsetof(SimStruct, regNumOutputPortsArg) == byBuild(0x0e0, 0x0b8));
static_assert(offsetof(SimStruct, inputs) == byBuild(0x0e8, 0x0bc));
static_assert(offsetof(SimStruct, outputs) == byBuild(0x0f0, 0x0c0));
static_assert(offsetof(SimStruct, paramCount) == byBuild(0x0f8, 0x0c4));
static_assert(offsetof(SimStruct, params) == byBuild(0x100, 0x0c8));
// From params to here is 48 bytes in 64-bit and 24 in 32-bit, six pointer widths in both.
static_assert(offsetof(SimStruct, continuousStates) == byBuild(0x130, 0x0e0));
static_assert(offsetof(SimStruct, stateDerivatives) == byBuild(0x148, 0x0f0));
static_assert(offsetof(SimStruct, auxByteBuffer) == byBuild(0x158, 0x0f8));
static_assert(offsetof(SimStruct, extraMethods) == byBuild(0x178, 0x108));
static_assert(offsetof(SimStruct, userData) == byBuild(0x1a8, 0x120));
static_assert(offsetof(SimStruct, dWork) == byBuild(0x1b0, 0x124));
static_assert(offsetof(SimStruct, genericCallGate) == byBuild(0x1d8, 0x13c));
static_assert(offsetof(SimStruct, currentDimsInfo) == byBuild(0x1e0, 0x140));
// From currentDimsInfo to here is 16 bytes in 64-bit and 12 in 32-bit. A 32-bit offset therefore
// cannot be had by halving the 64-bit one; both must be given.
static_assert(offsetof(SimStruct, hostInfo) == byBuild(0x1f0, 0x14c));
#if !ZUB_64_BIT
// These three are placed only in the 32-bit build, one pointer width apart, so their offsets are
// plain numbers with no byBuild.
static_assert(offsetof(SimStruct, callSysArgs1) == 0x154);
static_assert(offsetof(SimStruct, callSysArgs2) == 0x158);
static_assert(offsetof(SimStruct, callSysFcns) == 0x15c);
#endif
static_assert(offsetof(SimStruct, setDWorkCountFcn) == byBuild(0x258, 0x180));
static_assert(offsetof(SimStruct, sampleTimes) == byBuild(0x260, 0x188));
static_assert(offsetof(SimStruct, offsetTimes) == byBuild(0x268, 0x18c));
static_assert(offsetof(SimStruct, sampleTimeTaskIds) == byBuild(0x280, 0x19c));
// The method table is embedded as well. With its 24 pointers it ends at 648 + 192 = 840 in 64-bit
// and 416 + 96 = 512 in 32-bit, which leaves 8 bytes before the end of SimStruct in each.
static_assert(offsetof(SimStruct, methods) == byBuild(0x288, 0x1a0));

// The record is measured in int32_t slots. The indices below are the same in both builds, so the
// two additional slots of the 64-bit record can only come after the start of sizesFlags.
static_assert(sizeof(SimSizes) == byBuild(40, 38) * sizeof(int32_t));
static_assert(offsetof(SimSizes, continuousStateCount) == 0 * sizeof(int32_t));
static_assert(offsetof(SimSizes, outputPortCount) == 2 * sizeof(int32_t));
static_assert(offsetof(SimSizes, inputPortCount) == 3 * sizeof(int32_t));
// The dispatcher reads this slot as the port number for the port methods, and compares it with -2
// for an outputs call.
static_assert(offsetof(SimSizes, hostCallIndex) == 4 * sizeof(int32_t));
static_assert(offsetof(SimSizes, sampleTimeCount) == 6 * sizeof(int32_t));
static_assert(offsetof(SimSizes, expectedParamCount) == 7 * sizeof(int32_t));
static_assert(offsetof(SimSizes, iWorkCount) == 8 * sizeof(int32_t));
static_assert(offsetof(SimSizes, rWorkCount) == 9 * sizeof(int32_t));
static_assert(offsetof(SimSizes, pWorkCount) == 10 * sizeof(int32_t));
// Four slots, 15 to 18, lie between the start of the checksum and interfaceVersion.
static_assert(offsetof(SimSizes, modelChecksum) == 15 * sizeof(int32_t));
static_assert(offsetof(SimSizes, interfaceVersion) == 19 * sizeof(int32_t));
static_assert(offsetof(SimSizes, nonsampledZcCount) == 20 * sizeof(int32_t));
static_assert(offsetof(SimSizes, options) == 23 * sizeof(int32_t));
static_assert(offsetof(SimSizes, setupMarker) == 30 * sizeof(int32_t));
// The dispatcher tests a bit of this slot to learn which kind of method the shared slots 3 and 4
// of SimMethods hold.
static_assert(offsetof(SimSizes, sizesFlags) == 31 * sizeof(int32_t));

// The last method checked below is at index 23, so the table ends right after it.
static_assert(sizeof(SimMethods) == 24 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlInitializeSizes) == 0 * sizeof(void*));
// The width method and the dimension method are meant to overlap, here and in slot 4. They take
// different arguments, so a caller must look at sizesFlags before it picks a name to read the slot
// by.
static_assert(offsetof(SimMethods, mdlSetInputPortWidth) == 3 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlSetInputPortDimensionInfo) == 3 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlSetOutputPortWidth) == 4 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlSetOutputPortDimensionInfo) == 4 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlSetInputPortDataType) == 5 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlSetOutputPortDataType) == 6 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlInitializeSampleTimes) == 7 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlSetInputPortSampleTime) == 8 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlSetOutputPortSampleTime) == 9 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlSetWorkWidths) == 10 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlInitializeConditions) == 12 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlStart) == 13 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlCheckParameters) == 14 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlGetTimeOfNextVarHit) == 16 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlOutputs) == 17 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlUpdate) == 18 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlDerivatives) == 19 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlZeroCrossings) == 20 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlTerminate) == 21 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlSetInputPortComplexSignal) == 22 * sizeof(void*));
static_assert(offsetof(SimMethods, mdlSetOutputPortComplexSignal) == 23 * sizeof(void*));

// SimStruct only points to this table, so its length moves nothing else. Its size is not pinned,
// just the slots that the dispatcher reads.
static_assert(offsetof(SimExtraMethods, mdlSetInputPortFrameData) == 2 * sizeof(void*));
static_assert(offsetof(SimExtraMethods, mdlSetDefaultPortDimensionInfo) == 4 * sizeof(void*));
static_assert(offsetof(SimExtraMethods, mdlSetDefaultPortDataTypes) == 5 * sizeof(void*));
static_assert(offsetof(SimExtraMethods, mdlSetDefaultPortComplexSignals) == 6 * sizeof(void*));
static_assert(offsetof(SimExtraMethods, mdlInitializePropagationPass) == 19 * sizeof(void*));

// Also reached through a pointer. The checks skip the stretches between the fields named here, but
// each later offset still holds those stretches to their length.
static_assert(sizeof(SimHostInfo) == byBuild(584, 400));
static_assert(offsetof(SimHostInfo, simulationMode) == byBuild(0x000, 0x000));
static_assert(offsetof(SimHostInfo, sampleHits) == byBuild(0x010, 0x008));
static_assert(offsetof(SimHostInfo, simTimeStep) == byBuild(0x040, 0x034));
static_assert(offsetof(SimHostInfo, fatalErrorShown) == byBuild(0x044, 0x038));
static_assert(offsetof(SimHostInfo, variableStepSolver) == byBuild(0x070, 0x058));
static_assert(offsetof(SimHostInfo, solverNeedsReset) == byBuild(0x090, 0x070));
static_assert(offsetof(SimHostInfo, hostFlags) == byBuild(0x094, 0x074));
static_assert(offsetof(SimHostInfo, zcInfo) == byBuild(0x0f0, 0x0bc));
static_assert(offsetof(SimHostInfo, proposedDimsInfo) == byBuild(0x108, 0x0c8));
// The three writers and their argument fill four pointer slots in a row, 8 bytes apart in 64-bit
// and 4 in 32-bit.
static_assert(offsetof(SimHostInfo, rtwLineWriter) == byBuild(0x140, 0x0e8));
static_assert(offsetof(SimHostInfo, rtwNameValueWriter) == byBuild(0x148, 0x0ec));
static_assert(offsetof(SimHostInfo, rtwParamWriter) == byBuild(0x150, 0x0f0));
static_assert(offsetof(SimHostInfo, rtwWriterArg) == byBuild(0x158, 0x0f4));
static_assert(offsetof(SimHostInfo, hostGenericFcn) == byBuild(0x170, 0x100));
static_assert(offsetof(SimHostInfo, proposedValue) == byBuild(0x1a0, 0x118));
static_assert(offsetof(SimHostInfo, setInputPortDimsFcn) == byBuild(0x1c8, 0x13c));
static_assert(offsetof(SimHostInfo, setOutputPortDimsFcn) == byBuild(0x1d0, 0x140));
// This and the offset time after it stand 8 bytes apart in both builds, unlike neighbouring
// pointers, which close up to 4 in 32-bit.
static_assert(offsetof(SimHostInfo, proposedSampleTime) == byBuild(0x218, 0x170));
static_assert(offsetof(SimHostInfo, proposedOffsetTime) == byBuild(0x220, 0x178));

static_assert(offsetof(HostZcInfo, nonsampledZcSignals) == byBuild(0x0a8, 0x088));

// Ports are reached by index in one array, so the size matters as much as the offsets. inputs[2]
// starts at byte 144 in 64-bit and 128 in 32-bit; with a wrong size only port 0 would be read
// correctly.
static_assert(sizeof(InputPortInfo) == byBuild(72, 64));
static_assert(offsetof(InputPortInfo, width) == byBuild(0x00, 0x00));
static_assert(offsetof(InputPortInfo, directFeedThrough) == byBuild(0x04, 0x04));
static_assert(offsetof(InputPortInfo, dataTypeId) == byBuild(0x08, 0x08));
static_assert(offsetof(InputPortInfo, signalPtrs) == byBuild(0x10, 0x10));
static_assert(offsetof(InputPortInfo, portFlags) == byBuild(0x1c, 0x18));
static_assert(offsetof(InputPortInfo, portSampleTime) == byBuild(0x20, 0x20));
static_assert(offsetof(InputPortInfo, portOffsetTime) == byBuild(0x28, 0x28));
static_assert(offsetof(InputPortInfo, numDims) == byBuild(0x40, 0x3c));

// As large as an input port in 64-bit but 8 bytes smaller in 32-bit. The fields differ too: there
// is no directFeedThrough, so dataTypeId comes at 4 and not at 8. Code for one kind of port cannot
// be used on the other through a cast.
static_assert(sizeof(OutputPortInfo) == byBuild(72, 56));
static_assert(offsetof(OutputPortInfo, width) == byBuild(0x00, 0x00));
static_assert(offsetof(OutputPortInfo, dataTypeId) == byBuild(0x04, 0x04));
static_assert(offsetof(OutputPortInfo, signal) == byBuild(0x10, 0x0c));
static_assert(offsetof(OutputPortInfo, portFlags) == byBuild(0x1c, 0x14));
static_assert(offsetof(OutputPortInfo, portSampleTime) == byBuild(0x20, 0x18));
static_assert(offsetof(OutputPortInfo, portOffsetTime) == byBuild(0x28, 0x20));
static_assert(offsetof(OutputPortInfo, numDims) == byBuild(0x40, 0x34));

// The four fields leave no gap. In 64-bit they start at 0, 4, 8 and 16 and end at 24; in 32-bit
// the dims pointer takes 4 bytes, so auxLink starts at 12 and the record ends at 16.
static_assert(sizeof(PortDimsInfo) == byBuild(24, 16));
static_assert(offsetof(PortDimsInfo, width) == byBuild(0x00, 0x00));
static_assert(offsetof(PortDimsInfo, numDims) == byBuild(0x04, 0x04));
static_assert(offsetof(PortDimsInfo, dims) == byBuild(0x08, 0x08));
static_assert(offsetof(PortDimsInfo, auxLink) == byBuild(0x10, 0x0c));

// Another array element: the array pointer of dWork[4] is at 4 * 40 + 16 = 176 in 64-bit and 4 *
// 24 + 12 = 108 in 32-bit.
static_assert(sizeof(DWorkInfo) == byBuild(40, 24));
static_assert(offsetof(DWorkInfo, width) == byBuild(0x00, 0x00));
static_assert(offsetof(DWorkInfo, dataTypeId) == byBuild(0x04, 0x04));
static_assert(offsetof(DWorkInfo, array) == byBuild(0x10, 0x0c));
static_assert(offsetof(DWorkInfo, name) == byBuild(0x18, 0x10));

static_assert(offsetof(HostDimsInfo, portDimsLists) == byBuild(0x10, 0x08));

static_assert(offsetof(PortDimsLists, inputEntries) == byBuild(0x00, 0x00));
static_assert(offsetof(PortDimsLists, outputEntries) == byBuild(0x08, 0x04));

// Nine pointer widths in either build, of which only the first field is placed.
static_assert(sizeof(PortDimsEntry) == byBuild(72, 36));
static_assert(offsetof(PortDimsEntry, currentDims) == byBuild(0x00, 0x00));

static_assert(offsetof(ComplexPair, re) == 0);
static_assert(offsetof(ComplexPair, im) == sizeof(void*));

#if ZUB_64_BIT
// A member that needs 8-byte alignment would round the size up to 16, so this also keeps the
// record aligned to 4 bytes or less.
static_assert(sizeof(GenericCallRecord) == 12);
static_assert(offsetof(GenericCallRecord, firstValue) == 0);
static_assert(offsetof(GenericCallRecord, secondValue) == 4);
static_assert(offsetof(GenericCallRecord, byteValue) == 8);
#endif

}  // namespace zub
