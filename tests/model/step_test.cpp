#include <cmath>
#include <numbers>

#include "tests/support/reference.h"

namespace zub::test {
namespace {

class Step : public testing::Test {
protected:
    /// One outputs call. With every state at 0, the first derivative is the nonlinearity's output.
    double nonlinearityOutput(int32_t simTimeStep, double u) {
        block.hostInfo.simTimeStep = simTimeStep;
        block.u = u;
        block.call(MethodFlag::outputs);
        block.call(MethodFlag::derivatives);
        return block.dx[0];
    }

    static constexpr int32_t major = 1;
    static constexpr int32_t minor = 2;
    Instance block{"zub_03_sf"};
};

TEST_F(Step, TheSaturationModeChangesInMajorStepsOnly) {
    constexpr double dip = 0.82 / std::numbers::pi;
    const struct {
        int32_t step;
        double u;
        int32_t mode;
        double v;
    } sequence[] = {{major, 0.5, 0, 0.5 - dip}, {minor, 2.5, 0, 2.5 - dip}, {major, 2.0, 1, 2.0},
                    {minor, 0.5, 1, 2.0},       {major, 0.0, -1, 0.0},      {minor, 0.5, -1, 0.0},
                    {major, INFINITY, 1, 2.0},  {major, NAN, -1, 0.0}};
    for (const auto& s : sequence) {
        EXPECT_DOUBLE_EQ(nonlinearityOutput(s.step, s.u), s.v) << s.u;
        EXPECT_EQ(block.saturationMode, s.mode) << s.u;
    }
}

TEST_F(Step, NoiseIsHeldAndDrawnAtAHitOnly) {
    const struct {
        int32_t rootTaskCount, task, step, sampleHit;
        bool hit;
    } cases[] = {
        {2, 1, major, 7, true},  {2, 1, major, 0, false},  {2, 1, minor, 1, false},
        {1, 0, minor, 0, true},  {2, 2, minor, 0, true},   {3, 2, major, 0, false},
        {1, -1, minor, 0, true}, {2, -1, major, 1, false}, {2, INT32_MIN, major, 1, false}};
    double mark = 0.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(words("case", mark));
        block.root.sizes.sampleTimeCount = c.rootTaskCount;
        block.taskIds[1] = c.task;
        block.sampleHits[1] = block.sampleHits[2] = c.sampleHit;
        block.outputNoise = block.stateNoise = ++mark;

        nonlinearityOutput(c.step, 1.0);
        EXPECT_EQ(block.y[0] == mark, c.hit);
        EXPECT_EQ(block.dx[4] == mark, c.hit);
        const Records before = block.snapshot();
        block.call(MethodFlag::update);
        EXPECT_EQ(static_cast<bool>(block.holds(before)), !c.hit);
    }
}

TEST_F(Step, AResetIsRequestedWhenAnyBitOfTheHeldStateNoiseChanges) {
    const std::pair<double, bool> sequence[] = {{0.0, false}, {-0.0, true}, {-0.0, false},
                                                {NAN, true},  {NAN, false}, {1.5, true}};
    for (const auto& [noise, reset] : sequence) {
        block.hostInfo.solverNeedsReset = 5;
        block.stateNoise = noise;
        block.call(MethodFlag::outputs);
        EXPECT_EQ(block.hostInfo.solverNeedsReset, reset ? 1 : 5) << noise;
    }
}

TEST_F(Step, AMissingInputEndsTheMethodAfterItsDialog) {
    block.inputs[0].signalPtrs = nullptr;
    Records expected = block.snapshot();
    expected.hostInfo.fatalErrorShown = 1;
    block.call(MethodFlag::zeroCrossings);
    EXPECT_TRUE(block.holds(expected));

    expected.y[0] = block.outputNoise;
    block.call(MethodFlag::outputs);
    EXPECT_TRUE(block.holds(expected));
    EXPECT_EQ(host::mexTranscript().calls.size(), 2U);

    // A minor step needs the input only while no limit is held.
    for (const int32_t mode : {1, -1, 0}) {
        block.saturationMode = mode;
        nonlinearityOutput(minor, 0.0);
        EXPECT_EQ(host::mexTranscript().calls.size(), mode == 0 ? 3U : 2U);
    }
}

TEST_F(Step, ThereIsNoVariableSampleTime) {
    const Records before = block.snapshot();
    block.call(MethodFlag::getTimeOfNextVarHit);
    EXPECT_TRUE(block.reportsOnly(
        "To have a variable sample time, you must define MDL_GET_TIME_OF_NEXT_VAR_HIT and add a "
        "mdlGetTimeOfNextVarHit routine",
        before));
}

}  // namespace
}  // namespace zub::test
