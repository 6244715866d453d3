// The host's interface exists in two versions. The 64-bit build speaks the newer one and the
// 32-bit build the older, so the pointer size is all that selects between them.
#pragma once

#include <cstdint>

/// For declarations that exist in one build only. Everything else uses is64Bit or byBuild.
#define ZUB_64_BIT (UINTPTR_MAX == UINT64_MAX)

namespace zub {

inline constexpr bool is64Bit = ZUB_64_BIT;

/// A value that differs between the builds. The 64-bit one always comes first.
template <class T>
constexpr T byBuild(T in64Bit, T in32Bit) {
    return is64Bit ? in64Bit : in32Bit;
}

}  // namespace zub
