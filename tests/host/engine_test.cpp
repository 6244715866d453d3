/*
 * Runs built models through the host engine and checks what comes out. One group compares the
 * sampled outputs with an exact reference solution and with stored figures. The other puts a
 * go-between in front of model 03: each method call goes to the real module first, is logged, and
 * is then shown to a hook that a test may replace. Through that hook the tests follow the
 * saturation mode, plant errors or spoil data, and then look at the error text and the logged
 * flags to see how the run ended.
 */
#include "host/engine.h"

#include <algorithm>
#include <cmath>

#include "tests/support/reference.h"

namespace zub::test {
namespace {

using host::Sample;
using testing::HasSubstr;

// Both ends count, so a lastHit of 1500 is expected to give 1501 samples.
std::vector<Sample> run(host::Block& block, const host::Input& input, int lastHit) {
    std::vector<Sample> samples;
    host::simulate(block, input, lastHit * block.period(),
                   [&](const Sample& sample) { samples.push_back(sample); });
    return samples;
}

host::Input constant(double u) {
    return [u](double) { return u; };
}

class Simulation : public testing::TestWithParam<ModelFacts> {};

INSTANTIATE_TEST_SUITE_P(Built, Simulation, testing::ValuesIn(allModels),
                         testing::PrintToStringParamName());

TEST_P(Simulation, FollowsTheExactSolution) {
    const Reference reference(GetParam());
    host::Block block(loadBuilt(GetParam().name));
    const auto jumpsBetweenHits = [&](double t) {
        const double hit = t / block.period();
        // The jumps lie halfway between two hits, at 10.5 and 200.5 periods, so rounding in t /
        // period cannot put a hit on the wrong side.
        return hit < 10.5 ? -1.0 : hit < 200.5 ? 3.0 : 0.7;
    };
    const std::pair<const char*, host::Input> inputs[] = {{"below the limits", constant(-1.0)},
                                                          {"between them", constant(0.7)},
                                                          {"above them", constant(3.0)},
                                                          {"crossing them", jumpsBetweenHits}};
    for (const auto& [name, input] : inputs) {
        const std::vector<double> exact = reference.exactOutputs(input, 1501);
        const std::vector<Sample> samples = run(block, input, 1500);
        ASSERT_EQ(samples.size(), exact.size());

        // The largest magnitude: values from -3 to 2 give 3. The tolerance is scaled by it because
        // the output may pass near zero, where an error relative to the single value would be far
        // too strict.
        const double peak = std::max(std::ranges::max(exact), -std::ranges::min(exact));
        for (size_t i = 0; i < exact.size(); ++i) {
            // Compared exactly, so hit times must equal the index times the period; a time built
            // up by repeated addition could drift and fail.
            ASSERT_EQ(samples[i].time, static_cast<double>(i) * block.period());
            ASSERT_NEAR(samples[i].y, exact[i], 1e-9 * peak) << name << ", hit " << i;
        }
    }
}

TEST(Engine, GivesTheFiguresThatWereComputedElsewhere) {
    const struct {
        bool in64Bit;
        const char* name;
        std::array<double, 3> y;
    } cases[] = {{true, "zub_03_sf", {0.000138450555853, 0.0849060915109, 0.101562487375}},
                 {false, "zub_03_sf", {0.00125449013560, 0.0582356698151, 0.103624812444}},
                 {true, "zub_09_sf", {2.04135510883e-06, 0.000473821610462, 0.00447191992141}},
                 {false, "zub_16_sf", {-0.000126300775469, -0.0811334409369, -0.359863492067}}};
    for (const auto& c : cases) {
        // Each build checks only its own rows and passes over the others.
        if (c.in64Bit == is64Bit) {
            host::Block block(loadBuilt(c.name));
            const std::vector<Sample> samples = run(block, constant(1.0), 1000);
            // All three figures share a tolerance taken from the last one. For the first row that
            // is about 1e-11.
            EXPECT_THAT((std::array{samples[0].y, samples[100].y, samples[1000].y}),
                        testing::Pointwise(testing::DoubleNear(1e-10 * std::abs(c.y[2])), c.y));
        }
    }
}

/// Model 03 behind a go-between that lets a test watch, or spoil, the outcome of each method call.
class Watched : public testing::Test {
protected:
    // A MexFunction is a plain function pointer and cannot carry an object, so the fixture is
    // found through the static current. The flag is logged before the hook runs, so a call that
    // the hook makes fail is in the log too.
    static void entry(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
        current->real.entryPoint()(nlhs, plhs, nrhs, prhs);
        if (nlhs < 0) {
            const MethodFlag flag{static_cast<int32_t>(*mxGetPr(prhs[3]))};
            current->flags.push_back(flag);
            current->after(*reinterpret_cast<SimStruct*>(plhs[1]), flag);
        }
    }

    Watched() { current = this; }

    /// The error that ends a run of 20 periods, or an empty text.
    std::string outcome(const host::Input& input) {
        // A test may run several times, and the log must hold the last run only.
        flags.clear();
        return failureOf([&] {
            host::Block block({real.name(), entry});
            run(block, input, 20);
        });
    }

    struct Switch {
        double time;
        int32_t mode;
    };

    /// Each change of the saturation mode, from its value of 0 before the first step.
    std::vector<Switch> switchesUnder(const host::Input& input) {
        std::vector<Switch> switches;
        double time = 0.0;
        // The hook keeps its own last mode between calls, hence mutable.
        after = [&, last = 0](SimStruct& S, MethodFlag) mutable {
            const int32_t mode = *static_cast<int32_t*>(S.dWork[4].array);
            if (mode != last) {
                switches.push_back({time, last = mode});
            }
        };
        // The input function notes each time it is asked for, so a switch is recorded with the
        // time of the latest input evaluation. A run that ends in an error fails the check here.
        EXPECT_EQ(outcome([&](double t) { return input(time = t); }), "");
        return switches;
    }

    static auto isSwitch(double time, int32_t mode) {
        return testing::FieldsAre(testing::DoubleNear(time, 1e-13), mode);
    }

    static inline Watched* current = nullptr;
    host::Module real = loadBuilt("zub_03_sf");
    std::function<void(SimStruct&, MethodFlag)> after = [](SimStruct&, MethodFlag) {};
    std::vector<MethodFlag> flags;
};

TEST_F(Watched, TheModeSwitchesAtTheCrossingsAndNotAtTheNextHit) {
    using testing::ElementsAre;
    // The ramp reaches 0 at 0.01 and 2 at 0.05, the two limits. The mode is -1 below them, 0
    // between them and 1 above.
    EXPECT_THAT(switchesUnder([](double t) { return 50 * t - 0.5; }),
                ElementsAre(isSwitch(0, -1), isSwitch(0.01, 0), isSwitch(0.05, 1)));
    // Starting exactly on a limit, and with both crossings within one noise period.
    EXPECT_THAT(switchesUnder([](double t) { return 2 - 1000 * t; }),
                ElementsAre(isSwitch(0, 1), isSwitch(0, 0), isSwitch(0.002, -1)));
    // Here the input leaps over the upper limit without ever being equal to it, and the switch
    // must still fall at 0.03.
    EXPECT_THAT(switchesUnder([](double t) { return t < 0.03 ? 1.0 : 5.0; }),
                ElementsAre(isSwitch(0.03, 1)));
}

TEST_F(Watched, AnErrorFromAnyMethodEndsTheRunAndAStartedBlockIsTerminatedOnce) {
    using enum MethodFlag;
    for (const MethodFlag failing : {initializeSampleTimes, start, initializeConditions, outputs,
                                     update, derivatives, zeroCrossings, terminate}) {
        SCOPED_TRACE(static_cast<int>(failing));
        after = [&](SimStruct& S, MethodFlag flag) {
            if (flag == failing) {
                // Set after the real method has returned, so the engine sees it as that method's
                // own result.
                S.root->errorStatus = "it went wrong";
            }
        };
        EXPECT_EQ(outcome(constant(1.0)), "it went wrong");
        // A block that failed in initializeSampleTimes was never started, and one that failed in
        // terminate has had its call, so neither may get another.
        const bool cleanUp = failing != initializeSampleTimes && failing != terminate;
        // Compares all that was logged after the first failing call: exactly one terminate, or
        // nothing.
        EXPECT_EQ(std::vector(std::ranges::find(flags, failing) + 1, flags.end()),
                  std::vector(cleanUp ? 1U : 0U, terminate));
    }
}

TEST_F(Watched, ARunThatCannotGoOnIsAnErrorAndNotAHang) {
    const auto failureWhen = [&](MethodFlag when, const std::function<void(SimStruct&)>& spoil) {
        after = [&](SimStruct& S, MethodFlag flag) {
            if (flag == when) {
                spoil(S);
            }
        };
        return outcome(constant(1.0));
    };
    using enum MethodFlag;
    EXPECT_THAT(failureWhen(initializeSampleTimes, [](SimStruct& S) { S.sampleTimes[1] = 0; }),
                HasSubstr("must have one discrete rate"));
    EXPECT_THAT(failureWhen(start, [](SimStruct& S) { S.inputs[0].signalPtrs = nullptr; }),
                HasSubstr("is attempting to access the signal from input port '1'"));
    EXPECT_THAT(failureWhen(derivatives, [](SimStruct& S) { S.stateDerivatives[7] = NAN; }),
                HasSubstr("a state is not finite"));
    // Derivatives that no step size can follow, then a signal that crosses without end.
    std::minstd_rand random;
    // Every call gets a new random slope, so a smaller step brings no better agreement. The
    // generator has its default seed, which makes each run the same.
    EXPECT_THAT(failureWhen(derivatives,
                            [&](SimStruct& S) { S.stateDerivatives[0] = 1.0 * double(random()); }),
                HasSubstr("the solver cannot get past"));
    EXPECT_THAT(failureWhen(zeroCrossings,
                            [](SimStruct& S) {
                                // The signal is -0.5 while simTimeStep is 0 and 0.5 when it is 1,
                                // so its sign follows the kind of step and not the time, and no
                                // step is short enough to settle the crossing.
                                S.hostInfo->zcInfo->nonsampledZcSignals[0] =
                                    S.hostInfo->simTimeStep - 0.5;
                            }),
                HasSubstr("the solver cannot get past"));
    // Giving up in the solver must still end with terminate.
    EXPECT_EQ(flags.back(), terminate);
}

}  // namespace
}  // namespace zub::test
