#pragma once

#include "model/data_set.h"

namespace zub {

/// Two chains of three states, with the input entering inputSystem's second state as well.
/// Only the matrix entries that are not zero are stored, row by row; variant_c.cpp places them.
struct VariantC {
    std::array<double, 5> inputSystemA;
    std::array<double, 2> inputSystemB = {1.0, 1.0};
    std::array<double, 1> inputSystemC;
    std::array<double, 5> noiseSystemA;
    std::array<double, 1> noiseSystemB = {1.0};
    std::array<double, 1> noiseSystemC;
};

struct ModelParameters {
    VariantC chains;
    CommonParameters common;
};

static_assert(sizeof(ModelParameters) == 23 * sizeof(double));

}  // namespace zub
