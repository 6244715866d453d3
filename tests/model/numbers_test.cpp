#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <random>

#include "model/non_finite.h"
#include "model/random.h"

namespace zub::test {
namespace {

TEST(NonFinite, ConstantsHaveTheirBitsAndTheTestsKnowThem) {
    initNonFinites();
    EXPECT_EQ(std::bit_cast<uint64_t>(notANumber), 0xFFF8'0000'0000'0000);
    EXPECT_EQ(std::bit_cast<uint32_t>(notANumberF), 0xFFC0'0000);

    for (const float x : {INFINITY, -INFINITY, NAN, -NAN, FLT_MAX, 0.0F}) {
        EXPECT_EQ(isInfinite(x), std::isinf(x)) << x;
        EXPECT_EQ(isInfiniteF(x), std::isinf(x)) << x;
        EXPECT_EQ(isNotANumber(x), x != x) << x;
        EXPECT_EQ(isNotANumberF(x), x != x) << x;
    }
    EXPECT_TRUE(positiveInfinity > DBL_MAX && positiveInfinityF > FLT_MAX);
}

TEST(Random, UniformDrawIsTheMinimalStandardGenerator) {
    uint32_t state = 1;
    EXPECT_EQ(uniformDraw(&state), 7.826369259425611e-06);
    std::minstd_rand0 standard(state);
    for (int i = 2; i <= 10000; ++i) {
        uniformDraw(&state);
        ASSERT_EQ(state, standard());
    }
    EXPECT_EQ(state, 1043618065U);  // Park and Miller's published check.

    state = 2147483646;
    EXPECT_EQ(uniformDraw(&state), 0.9999921736307406);
    EXPECT_EQ(state, 2147466840U);
}

TEST(Random, GaussianDrawRejectsAPairOutsideTheCircle) {
    uint32_t state = 1304428547;
    EXPECT_NEAR(gaussianDraw(&state), 0.1366222, 5e-8);
    EXPECT_EQ(state, 357047651U);
}

TEST(Random, AnySeedGivesAValidState) {
    initNonFinites();
    const std::pair<double, uint32_t> cases[] = {
        {NAN, 1144108930},    {INFINITY, 1144108930},  {-INFINITY, 1144108930},
        {0.7, 1144108930},    {-0x1p32, 1144108930},   {1e300, 1144108930},
        {1.999, 65536},       {0x1p32 + 1, 65536},     {65536, 1},
        {32768, 32768},       {-0.5, 2147483646},      {-2.5, 2147385343},
        {216512, 1304428547}, {0x1p31 - 1, 2147483646}};
    for (const auto& [seed, state] : cases) {
        EXPECT_EQ(conditionSeed(seed), state) << seed;
    }
}

}  // namespace
}  // namespace zub::test
