#pragma once

#include <cstdint>
#include <functional>

namespace zub::test {

/// Runs the call and returns the number of blocks that it took from malloc and did not free.
/// Its malloc number `failing`, counted from 0, answers null.
/// Sees the code that is linked into the test program, so the call itself must not allocate.
int leaksOf(const std::function<void()>& call, size_t failing = SIZE_MAX);

}  // namespace zub::test
