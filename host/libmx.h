// The stand-in's side of libmx: what an array is, and where a module's allocations go.
#pragma once

#include <deque>
#include <vector>

#include "sfunction/platform.h"

struct mxArray {
    mxClassID classId = mxClassID::float64;
    size_t rows = 0;
    size_t columns = 0;
    bool complex = false;
    bool sparse = false;
    std::vector<std::byte> elements{};  ///< The real parts. A sparse array leaves out its zeros.
};

namespace zub::host {

template <class T = double>
mxArray column(const std::vector<T>& values, mxClassID classId = mxClassID::float64) {
    const auto* bytes = reinterpret_cast<const std::byte*>(values.data());
    return {.classId = classId,
            .rows = values.size(),
            .columns = 1,
            .elements = {bytes, bytes + values.size() * sizeof(T)}};
}

/// Everything that modules have created or allocated, until the host clears it.
struct MxHeap {
    std::deque<mxArray> arrays;
    std::deque<std::vector<std::byte>> blocks;
    size_t blockLimit = SIZE_MAX;  ///< With this many blocks out, mxCalloc answers null.
};

MxHeap& mxHeap();

}  // namespace zub::host
