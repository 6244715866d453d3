#include <cmath>
#include <cstring>

#include "tests/sfunction/stub_model.h"

namespace zub::test {
namespace {

class Dispatch : public WithStubModel {
protected:
    Dispatch() { emptyAllSlots(); }

    void emptyAllSlots() {
        std::memset(&host.S.methods, 0, sizeof host.S.methods);
        std::memset(&host.extraMethods, 0, sizeof host.extraMethods);
    }

    /// By position, as the host does it.
    template <class Function>
    static void fill(void* table, size_t index, Function* function) {
        std::memcpy(static_cast<void**>(table) + index, &function, sizeof function);
    }

    /// The model methods that the flag ran.
    Texts send(double flag) {
        stubModel.calls = host.calls = {};
        const mxArray argument = host::column({flag});
        mxArray* plhs[] = {nullptr, reinterpret_cast<mxArray*>(&host.S)};
        const mxArray* prhs[] = {nullptr, nullptr, nullptr, &argument};
        mexFunction(-1, plhs, 0, prhs);
        return stubModel.calls;
    }

    void expectError(double flag, const std::string& text) {
        host.root.errorStatus = "an earlier error";
        host.rootInfo.hostFlags = UINT32_MAX;
        const Records before = host.snapshot();
        EXPECT_EQ(send(flag), Texts{}) << flag;
        EXPECT_EQ(host.calls, Texts{}) << flag;
        EXPECT_TRUE(host.reportsOnly(text, before)) << flag;
    }
};

template <class... Args>
void hostMethod(SimStruct* S, Args... args) {
    RecordingHost::of(S).note(words("called", args...));
}

TEST_F(Dispatch, RunsTheseModelMethodsWithoutLookingAtASlot) {
    const Records before = host.snapshot();
    EXPECT_EQ(send(101.7), Texts{"mdlInitializeSampleTimes"});
    EXPECT_EQ(send(103), Texts{"mdlGetTimeOfNextVarHit"});
    EXPECT_EQ(send(104), Texts{"mdlOutputs 0"});
    EXPECT_EQ(send(107), Texts{"mdlTerminate"});
    EXPECT_EQ(send(108), Texts{"mdlZeroCrossings"});
    EXPECT_EQ(stubModel.lastS, &host.S);
    EXPECT_TRUE(host.holds(before));

    host.S.sizes.hostCallIndex = -2;
    EXPECT_EQ(send(104), Texts{"mdlOutputs -2"});
}

TEST_F(Dispatch, RunsTheOthersOnlyWhileTheirSlotIsFilled) {
    host.S.sizes.hostCallIndex = -2;
    const struct {
        int flag;
        size_t slot;
        std::string method, arguments;
    } cases[] = {{102, 12, "mdlInitializeConditions", ""},
                 {105, 18, "mdlUpdate", " 0"},
                 {106, 19, "mdlDerivatives", ""},
                 {117, 13, "mdlStart", ""}};
    for (const auto& c : cases) {
        emptyAllSlots();
        expectError(c.flag, "Unexpected call to " + c.method);
        fill(&host.S.methods, c.slot, hostMethod<>);
        EXPECT_EQ(send(c.flag), Texts{c.method + c.arguments});
        EXPECT_EQ(host.calls, Texts{});
    }
}

TEST_F(Dispatch, CallsWhatTheHostPutInAnOptionalSlot) {
    const PortDimsInfo dims{};
    host.S.sizes.hostCallIndex = 3;
    host.hostInfo.proposedValue = 7;
    host.hostInfo.proposedSampleTime = 0.5;
    host.hostInfo.proposedOffsetTime = 0.25;
    host.hostInfo.proposedDimsInfo = &dims;

    const auto check = [&](int flag, void* table, size_t index, const char* name, auto... args) {
        emptyAllSlots();
        expectError(flag, words("Unexpected call to", name));
        fill(table, index, hostMethod<decltype(args)...>);
        const Records before = host.snapshot();
        send(flag);
        EXPECT_EQ(host.calls, Texts{words("called", args...)}) << flag;
        EXPECT_TRUE(host.holds(before)) << flag;
    };
    void* slots = &host.S.methods;
    void* extra = &host.extraMethods;
    check(111, slots, 10, "mdlSetWorkWidths");
    check(112, slots, 14, "mdlCheckParameters");
    check(113, slots, 5, "mdlSetInputPortDataType", 3, 7);
    check(114, slots, 6, "mdlSetOutputPortDataType", 3, 7);
    check(120, slots, 22, "mdlSetInputPortComplexSignal", 3, 7);
    check(121, slots, 23, "mdlSetOutputPortComplexSignal", 3, 7);
    check(122, slots, 8, "mdlSetInputPortSampleTime", 3, 0.5, 0.25);
    check(123, slots, 9, "mdlSetOutputPortSampleTime", 3, 0.5, 0.25);
    check(128, extra, 2, "mdlSetInputPortFrameData", 3, 7);
    check(131, extra, 4, "mdlSetDefaultPortDimensionInfo");
    check(132, extra, 5, "mdlSetDefaultPortDataTypes");
    check(133, extra, 6, "mdlSetDefaultPortComplexSignals");
    check(142, extra, 19, "mdlInitializePropagationPass", 3);

    // Slots 3 and 4 answer one pair of flags or the other, even while they are filled.
    host.S.sizes.sizesFlags = ~1U;
    check(115, slots, 3, "mdlSetInputPortWidth", 3, 7);
    expectError(126, "Unexpected call to mdlSetInputPortDimensionInfo");
    check(116, slots, 4, "mdlSetOutputPortWidth", 3, 7);
    expectError(127, "Unexpected call to mdlSetOutputPortDimensionInfo");
    host.S.sizes.sizesFlags = 1;
    check(126, slots, 3, "mdlSetInputPortDimensionInfo", 3, &dims);
    expectError(115, "Unexpected call to mdlSetInputPortWidth");
    check(127, slots, 4, "mdlSetOutputPortDimensionInfo", 3, &dims);
    expectError(116, "Unexpected call to mdlSetOutputPortWidth");
}

TEST_F(Dispatch, RefusesEveryOtherFlag) {
    const char* invalid = "Invalid flag encountered in simulink";
    host.S.extraMethods = nullptr;
    for (const double flag : std::initializer_list<double>{
             -0.5, 100.99, 109, 110, 118, 119, 124, 125, 129,          130,    134,      135,
             136,  137,    138, 139, 140, 141, 143, 146, 0x1p32 + 104, -1e300, INFINITY, NAN}) {
        expectError(flag, invalid);
    }
    expectError(144,
                byBuild("Unexpected call to mdlGetSimState (MDL_SIM_STATE not defined)", invalid));
    expectError(145,
                byBuild("Unexpected call to mdlSetSimState (MDL_SIM_STATE not defined)", invalid));
}

}  // namespace
}  // namespace zub::test
