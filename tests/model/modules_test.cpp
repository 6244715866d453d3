// Every built file, driven through mexFunction alone.

#include <algorithm>
#include <cmath>
#include <set>

#include "tests/support/reference.h"

namespace zub::test {
namespace {

class EveryModule : public testing::TestWithParam<ModelFacts> {
protected:
    const Reference reference{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Built, EveryModule, testing::ValuesIn(allModels),
                         testing::PrintToStringParamName());

TEST_P(EveryModule, AnswersABareQueryAndKnowsItsName) {
    std::vector<double> rows(byBuild(40, 38));
    rows[0] = GetParam().variant == 'A' ? 8 : 6;
    rows[2] = rows[3] = rows[30] = 1;
    rows[6] = rows[20] = rows[31] = 2;
    rows[19] = byBuild(8480229, 5200229);
    rows[23] = 8192;

    const host::Module module = loadBuilt(GetParam().name);
    EXPECT_EQ(module.querySizes(), rows);
    EXPECT_THAT(failureOf([&] { module.commandLine(0, {}); }),
                testing::StartsWith("MEX level2 S-function \"" + module.name() + "\" must be"));
}

TEST_P(EveryModule, CarriesItsData) {
    EXPECT_EQ(reference.fingerprint(), GetParam().fingerprint);
    // The models were designed with an output noise of one hundredth of the gain.
    EXPECT_NEAR(std::abs(reference.steadyStateGain()) / reference.outputNoiseStdDev(), 100, 1e-11);
}

// Two instances take turns, and each must give the reference's numbers as if it were alone.
TEST_P(EveryModule, StepsExactlyToTheBitAndRepeatsAfterARestart) {
    Instance blocks[] = {Instance(GetParam().name), Instance(GetParam().name)};
    std::mt19937 random;
    std::uniform_real_distribution<double> anyState(-1, 1);
    std::uniform_real_distribution<double> anyInput(-0.5, 2.5);
    const size_t n = reference.stateCount();

    for (int run = 0; run < 2; ++run) {
        ReferenceNoise outputNoise = reference.outputNoise();
        ReferenceNoise stateNoise = reference.stateNoise();
        double heldOutput = outputNoise.draw();
        double heldState = stateNoise.draw();

        for (int hit = 0; hit < 500; ++hit) {
            const double nextOutput = outputNoise.draw();
            const double nextState = stateNoise.draw();
            for (Instance& block : blocks) {
                const double u = block.u = anyInput(random);
                std::generate_n(block.x, n, [&] { return anyState(random); });
                std::vector<double> z(block.x, block.x + n);
                z.insert(z.end(), {reference.chainInput(u), heldState});

                Records expected = block.snapshot();
                expected.y[0] = reference.chainOutput(z) + heldOutput;
                std::ranges::copy(reference.derivatives(z), expected.dx);
                expected.zeroCrossings[0] = u - 2.0;
                expected.zeroCrossings[1] = u;
                expected.saturationMode = (u >= 2.0) - (u <= 0.0);
                expected.hostInfo.solverNeedsReset = 1;
                expected.outputNoise = nextOutput;
                expected.stateNoise = nextState;

                block.call(MethodFlag::outputs);
                block.call(MethodFlag::update);
                block.call(MethodFlag::derivatives);
                block.call(MethodFlag::zeroCrossings);
                expected.outputGenerator = block.outputGenerator;
                expected.stateGenerator = block.stateGenerator;
                ASSERT_TRUE(block.holds(expected)) << "run " << run << ", hit " << hit;
            }
            heldOutput = nextOutput;
            heldState = nextState;
        }

        for (Instance& block : blocks) {
            block.call(MethodFlag::terminate);
            block.call(MethodFlag::start);
            Records expected = block.snapshot();
            std::fill_n(expected.x, n, 0.0);
            block.call(MethodFlag::initializeConditions);
            ASSERT_TRUE(block.holds(expected));
        }
    }
}

TEST(AllModules, NoTwoShareAChecksum) {
    std::set<std::array<uint32_t, 4>> checksums;
    for (const ModelFacts& facts : allModels) {
        checksums.insert(Instance(facts.name).S.sizes.modelChecksum);
    }
    EXPECT_EQ(checksums.size(), 16U);
}

}  // namespace
}  // namespace zub::test
