// 32-bit arithmetic that is defined for every value that a host or a caller can supply.
#pragma once

#include <cstdint>
#include <optional>

namespace zub {

/// Truncates toward zero. Empty for a NaN, and where the result would not fit.
constexpr std::optional<int32_t> truncateToInt32(double value) {
    if (value > INT32_MIN - 1.0 && value < INT32_MAX + 1.0) {
        return static_cast<int32_t>(value);
    }
    return std::nullopt;
}

constexpr int32_t wrappingSum(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} + b); }

constexpr int32_t wrappingProduct(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} * b);
}

}  // namespace zub
