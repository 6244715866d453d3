#pragma once

#include "model/data_set.h"

namespace zub {

/// Two chains of three states.
/// Only the matrix entries that are not zero are stored, row by row; variant_b.cpp places them.
struct VariantB {
    std::array<double, 5> inputSystemA;
    std::array<double, 1> inputSystemB = {1.0};
    std::array<double, 1> inputSystemC;
    std::array<double, 5> noiseSystemA;
    std::array<double, 1> noiseSystemB = {1.0};
    std::array<double, 1> noiseSystemC;
};

struct ModelParameters {
    VariantB chains;
    CommonParameters common;
};

static_assert(sizeof(ModelParameters) == 22 * sizeof(double));

}  // namespace zub
