// These run the copy of model 03 that is linked into the test program, where malloc can be trapped.

#include <cmath>

#include "model/non_finite.h"
#include "tests/support/malloc_trap.h"
#include "tests/support/recording_host.h"

namespace zub::test {
namespace {

class Lifecycle : public testing::Test {
protected:
    Lifecycle() { module.handOver(host.S); }

    void call(MethodFlag flag) { module.call(host.S, flag); }
    void startAndTerminate() {
        call(MethodFlag::start);
        call(MethodFlag::terminate);
        call(MethodFlag::terminate);
    }

    host::Module module{"zub_03_sf", mexFunction};
    RecordingHost host;
};

TEST_F(Lifecycle, StartWritesTheChecksumAndTheFirstDrawsAndNothingElse) {
    Records expected = host.snapshot();
    EXPECT_EQ(leaksOf([&] { startAndTerminate(); }), 0);

    EXPECT_NEAR(host.outputNoise, byBuild(0.000138450555853, 0.00125449013560), 1e-14);
    if (is64Bit) {
        EXPECT_NEAR(host.stateNoise, 0.811944, 1e-6);
        EXPECT_EQ(host.outputGenerator, 357047651U);
        EXPECT_EQ(host.stateGenerator, 357047651U);
    }
    expected.S.sizes.modelChecksum = host.S.sizes.modelChecksum;
    expected.outputNoise = host.outputNoise;
    expected.stateNoise = host.stateNoise;
    expected.outputGenerator = host.outputGenerator;
    expected.stateGenerator = host.stateGenerator;
    EXPECT_TRUE(host.holds(expected));
}

TEST_F(Lifecycle, AFixedStepSolverIsRefusedBeforeAnythingIsAllocated) {
    host.hostInfo.variableStepSolver = 0;
    positiveInfinity = 0.0;
    const Records before = host.snapshot();
    call(MethodFlag::start);
    EXPECT_TRUE(host.reportsOnly(
        "This Real-Time Workshop generated S-Function cannot be used in a simulation with a solver "
        "type of fixed-step because this S-Function was created from a model with solver type of "
        "variable-step solver and it has continuous time blocks. See the Solver page of the "
        "simulation parameters dialog.",
        before));
    EXPECT_EQ(positiveInfinity, INFINITY);
}

TEST_F(Lifecycle, EachFailedAllocationIsReportedAndLeaksNothing) {
    const Records before = host.snapshot();
    for (const size_t failing : {0U, 1U, 2U}) {
        host.root.errorStatus = nullptr;
        EXPECT_EQ(leaksOf([&] { startAndTerminate(); }, failing), 0);
        EXPECT_TRUE(host.reportsOnly("memory allocation error in RTW generated S-Function", before))
            << failing;
    }
}

TEST_F(Lifecycle, AnEarlierErrorStopsTheStartAfterTheAllocation) {
    host.root.errorStatus = "an earlier error";
    Records expected = host.snapshot();
    EXPECT_EQ(leaksOf([&] { startAndTerminate(); }), 0);
    EXPECT_NE(host.S.sizes.modelChecksum, expected.S.sizes.modelChecksum);
    expected.S.sizes.modelChecksum = host.S.sizes.modelChecksum;
    EXPECT_TRUE(host.holds(expected));
}

}  // namespace
}  // namespace zub::test
