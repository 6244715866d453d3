#include "model/random.h"

#include <algorithm>
#include <cmath>

#include "model/non_finite.h"

namespace zub {
namespace {

constexpr uint32_t modulus = 2147483647;  // 2^31 - 1
constexpr uint32_t multiplier = 16807;
constexpr double reciprocalOfModulus = 0x1p-31 + 0x1p-62;

/// Stands in for state 0, which the generator would never leave.
constexpr uint32_t fallbackState = 1144108930;

}  // namespace

uint32_t conditionSeed(double seed) {
    const bool finite = !isNotANumber(seed) && !isInfinite(seed);
    const double whole = finite ? std::fmod(std::floor(seed), 0x1p32) : 0.0;
    const auto u = static_cast<uint32_t>(static_cast<int64_t>(whole));

    const uint32_t scrambled = ((u & 0x7FFFU) << 16) + (u & 0x8000U) + (u >> 16);
    return scrambled == 0 ? fallbackState : std::min(scrambled, modulus - 1);
}

double uniformDraw(uint32_t* state) {
    // Schrage's form of multiplier * state % modulus, which stays within 32 bits.
    constexpr uint32_t quotient = modulus / multiplier;   // 127773
    constexpr uint32_t remainder = modulus % multiplier;  // 2836
    const uint32_t lo = (*state % quotient) * multiplier;
    const uint32_t hi = (*state / quotient) * remainder;
    *state = lo < hi ? modulus - (hi - lo) : lo - hi;
    return *state * reciprocalOfModulus;
}

double gaussianDraw(uint32_t* state) {
    for (;;) {
        const double a = 2.0 * uniformDraw(state) - 1.0;
        const double b = 2.0 * uniformDraw(state) - 1.0;
        const double w = a * a + b * b;  // Never 0: no state gives a deviate of exactly 0.5.
        if (w <= 1.0) {
            return std::sqrt((-2.0 * std::log(w)) / w) * a;
        }
    }
}

}  // namespace zub
