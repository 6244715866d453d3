/*
 * Builds a host in memory whose callbacks write down what they are asked. The constructor fills
 * and links the records, note() logs each request and picks the answer, and holds() and
 * reportsOnly() compare the records byte by byte with an earlier copy.
 */
#include "tests/support/recording_host.h"

#include <algorithm>
#include <cstring>

namespace zub::test {
namespace {

// Gives texts such as "input 0 width 12 dims 3 4", with as many dimensions as numDims says.
int32_t noteDims(const char* direction, SimStruct* S, int32_t port, const PortDimsInfo* info) {
    EXPECT_EQ(info->auxLink, nullptr);
    std::string call = words(direction, port, "width", info->width, "dims");
    for (int32_t i = 0; i < info->numDims; ++i) {
        call = words(call, info->dims[i]);
    }
    return RecordingHost::of(S).note(call);
}

}  // namespace

RecordingHost::RecordingHost() {
    // Whatever is not set below keeps this pattern, so code that relies on an unset field being
    // zero shows up. The fill must come before all the assignments.
    std::memset(static_cast<Records*>(this), 0xA5, sizeof(Records));
    host::mexTranscript() = {};

    root.hostInfo = &rootInfo;
    root.errorStatus = nullptr;
    root.sizes.sampleTimeCount = 2;
    // With every flag set, a bit that gets cleared by mistake is visible.
    rootInfo.hostFlags = hostInfo.hostFlags = UINT32_MAX;

    S.modelName = "zub_03_sf";
    S.path = "plant/block";
    S.root = &root;
    S.hostInfo = &hostInfo;
    S.extraMethods = &extraMethods;
    S.paramCount = 0;
    S.userData = nullptr;
    S.sizes.inputPortCount = S.sizes.outputPortCount = 1;
    S.inputs = inputs;
    S.outputs = outputs;
    S.dWork = dWork;
    S.continuousStates = x;
    S.stateDerivatives = dx;
    S.sampleTimes = sampleTimes;
    S.offsetTimes = offsetTimes;
    S.sampleTimeTaskIds = taskIds;

    inputPtrs[0] = &u;
    inputs[0].signalPtrs = inputPtrs;
    outputs[0].signal = y;
    dWork[0].array = &outputNoise;
    dWork[1].array = &stateNoise;
    dWork[2].array = &outputGenerator;
    dWork[3].array = &stateGenerator;
    dWork[4].array = &saturationMode;
    zcInfo.nonsampledZcSignals = zeroCrossings;
    taskIds[1] = sampleHits[1] = 1;
    sampleHits[0] = 0;

    hostInfo.zcInfo = &zcInfo;
    hostInfo.sampleHits = sampleHits;
    hostInfo.simTimeStep = 1;
    hostInfo.fatalErrorShown = 0;

    // Each direction has an argument of its own, so that a mix-up shows.
    S.regNumInputPortsArg = &S.inputs;
    // The argument points at the inputs member, so its offset is taken off to get back to the
    // SimStruct. With the outputs' argument this would land on a wrong address.
    S.regNumInputPortsFcn = [](void* arg, int32_t count) {
        return of(static_cast<char*>(arg) - offsetof(SimStruct, inputs))
            .note(words("inputs", count));
    };
    S.regNumOutputPortsArg = &S;
    S.regNumOutputPortsFcn = [](void* arg, int32_t count) {
        return of(arg).note(words("outputs", count));
    };
    S.setDWorkCountFcn = [](SimStruct* block, int32_t count) {
        return of(block).note(words("dwork", count));
    };
    hostInfo.setInputPortDimsFcn = [](auto... args) { return noteDims("input", args...); };
    hostInfo.setOutputPortDimsFcn = [](auto... args) { return noteDims("output", args...); };
    hostInfo.hostGenericFcn = [](SimStruct* block, int32_t code, int32_t index, void* data) {
        // Only one byte is read in 64-bit builds, but a whole int32_t otherwise, so the request's
        // data must be at least that large.
        const int32_t value = is64Bit ? *static_cast<uint8_t*>(data) : *static_cast<int32_t*>(data);
        return of(block).note(words("generic", code, index, value));
    };
}

RecordingHost& RecordingHost::of(void* simStruct) {
    // This works only while the SimStruct lies at the very start of Records, since the pointer is
    // taken for one to Records.
    return static_cast<RecordingHost&>(*static_cast<Records*>(simStruct));
}

int32_t RecordingHost::note(std::string call) {
    calls.push_back(std::move(call));
    // Calls count from 0 since the list was last cleared: with refusedCall 3, the fourth note gets
    // the refusal and the others get 1.
    return calls.size() - 1 == refusedCall ? refusal : 1;
}

testing::AssertionResult RecordingHost::holds(const Records& expected) const {
    // Padding is compared too, so the expected records should begin as a copy of these.
    const auto* actual = reinterpret_cast<const uint8_t*>(static_cast<const Records*>(this));
    const auto [is, should] = std::mismatch(actual, actual + sizeof(Records),
                                            reinterpret_cast<const uint8_t*>(&expected));
    if (is == actual + sizeof(Records)) {
        return testing::AssertionSuccess();
    }
    // The unary plus prints the bytes as numbers instead of characters.
    return testing::AssertionFailure()
           << "byte " << is - actual << " of the records is " << +*is << ", not " << +*should;
}

testing::AssertionResult RecordingHost::reportsOnly(const std::string& text, Records before) const {
    if (error() != text) {
        return testing::AssertionFailure() << "the error status is \"" << error() << '"';
    }
    // The text has been compared, so its pointer is taken over, and the flag bit that an error
    // clears is cleared in the copy. Any other difference still fails.
    before.root.errorStatus = root.errorStatus;
    before.rootInfo.hostFlags &= ~0x1000U;
    return holds(before);
}

}  // namespace zub::test
