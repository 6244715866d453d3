/*
 * Builds the infinities and NaNs from IEEE 754 bit patterns and keeps them in six variables that
 * initNonFinites fills through the getters. The infinity tests read those variables, while the NaN
 * tests rely on std::isnan.
 */
#include "model/non_finite.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace zub {
namespace {

constexpr bool littleEndian = std::endian::native == std::endian::little;

double doubleWithBits(uint64_t bits) { return std::bit_cast<double>(bits); }
float floatWithBits(uint32_t bits) { return std::bit_cast<float>(bits); }

}  // namespace

double positiveInfinity, negativeInfinity, notANumber;
float positiveInfinityF, negativeInfinityF, notANumberF;

void initNonFinites() {
    notANumber = getNotANumber();
    notANumberF = getNotANumberF();
    positiveInfinity = getPositiveInfinity();
    positiveInfinityF = getPositiveInfinityF();
    negativeInfinity = getNegativeInfinity();
    negativeInfinityF = getNegativeInfinityF();
}

double getPositiveInfinity() { return doubleWithBits(0x7FF0'0000'0000'0000); }
double getNegativeInfinity() { return doubleWithBits(0xFFF0'0000'0000'0000); }
// An exponent of all ones with a non-zero fraction is a NaN; with a zero fraction it would be an
// infinity. Both patterns meet this and differ in sign and payload.
double getNotANumber() {
    return doubleWithBits(littleEndian ? 0xFFF8'0000'0000'0000 : 0x7FFF'FFFF'FFFF'FFFF);
}

float getPositiveInfinityF() { return floatWithBits(0x7F80'0000); }
float getNegativeInfinityF() { return floatWithBits(0xFF80'0000); }
float getNotANumberF() { return floatWithBits(littleEndian ? 0xFFC0'0000 : 0x7FFF'FFFF); }

// A NaN equals nothing and gives false here, so conditionSeed tests for it separately.
bool isInfinite(double x) { return x == positiveInfinity || x == negativeInfinity; }
bool isInfiniteF(float x) { return x == positiveInfinityF || x == negativeInfinityF; }

bool isNotANumber(double x) { return std::isnan(x); }
bool isNotANumberF(float x) { return std::isnan(x); }

}  // namespace zub
