/*
 * Stands in for a real model when the interface is tested: each method appends its own name to
 * stubModel and keeps the SimStruct it was given, so that a test can check which methods ran, in
 * what order and for which block.
 */
#include "tests/sfunction/stub_model.h"

#include "sfunction/model.h"

namespace zub {
namespace {

constexpr ModelNames names{"zub_03_sf", "MEX level2 S-function \"zub_03_sf\""};

void note(SimStruct* S, std::string call) {
    test::stubModel.calls.push_back(std::move(call));
    test::stubModel.lastS = S;
}

}  // namespace

const ModelNames& modelNames = names;

void mdlInitializeSizes(SimStruct* S) { note(S, __func__); }
void mdlInitializeSampleTimes(SimStruct* S) { note(S, __func__); }
void mdlStart(SimStruct* S) { note(S, __func__); }
void mdlInitializeConditions(SimStruct* S) { note(S, __func__); }
// The task id is noted after the name, as in "mdlOutputs 1".
void mdlOutputs(SimStruct* S, int32_t tid) { note(S, test::words(__func__, tid)); }
void mdlUpdate(SimStruct* S, int32_t tid) { note(S, test::words(__func__, tid)); }
void mdlDerivatives(SimStruct* S) { note(S, __func__); }
void mdlZeroCrossings(SimStruct* S) { note(S, __func__); }
void mdlGetTimeOfNextVarHit(SimStruct* S) { note(S, __func__); }
void mdlTerminate(SimStruct* S) { note(S, __func__); }

}  // namespace zub
