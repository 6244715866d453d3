#include "sfunction/call_system.h"

#include "tests/support/recording_host.h"

namespace zub::test {
namespace {

template <class Block>
constexpr bool offersCallSystems = requires(Block* S) {
    ssCallSysTable0(S, 0, 0);
};
static_assert(offersCallSystems<SimStruct> == !is64Bit);

#if !ZUB_64_BIT

/// A port of three elements, of which only the middle one has functions.
class CallSystem : public testing::Test {
protected:
    /// The call that the host is set to refuse reports an error. The result is always a failure.
    template <int Position>
    static int32_t entry(void* arg1, int32_t arg2, int32_t tid) {
        RecordingHost& recorder = RecordingHost::of(arg1);
        if (recorder.note(words(Position, arg2, tid)) == 0) {
            recorder.root.errorStatus = "it went wrong";
        }
        return 0;
    }

    CallSystem() {
        host.outputs[0].width = 3;
        S->callSysFcns = table;
        S->callSysArgs1 = args1;
        S->callSysArgs2 = args2;
    }

    RecordingHost host;
    SimStruct* S = &host.S;
    CallSysFcn table[12] = {nullptr, entry<1>, nullptr, nullptr, entry<4>,  nullptr,
                            nullptr, entry<7>, nullptr, nullptr, entry<10>, nullptr};
    void* args1[3] = {nullptr, S, nullptr};
    int32_t args2[3] = {50, 51, 52};
};

TEST_F(CallSystem, CallsTheElementsFunctionInEachSectionAndSkipsAnAbsentOne) {
    EXPECT_EQ(ssCallSysTable0(S, 1, 9), 1);
    EXPECT_EQ(ssCallSysTables12(S, 1, 8), 1);
    EXPECT_EQ(ssCallSysTable3(S, 1, 7), 1);
    table[4] = nullptr;
    EXPECT_EQ(ssCallSysTables12(S, 1, 6), 1);
    EXPECT_EQ(host.calls, (Texts{"1 51 9", "4 51 8", "7 51 8", "10 51 7", "7 51 6"}));
}

TEST_F(CallSystem, TestsTheErrorStatusAfterACallAndOnlyThen) {
    host.refusedCall = 0;
    EXPECT_EQ(ssCallSysTables12(S, 1, 0), 0);
    EXPECT_EQ(ssCallSysTables12(S, 2, 0), 1);
    EXPECT_EQ(ssCallSysTable3(S, 1, 0), 0);
    EXPECT_EQ(host.calls, (Texts{"4 51 0", "10 51 0"}));
}

#endif

}  // namespace
}  // namespace zub::test
