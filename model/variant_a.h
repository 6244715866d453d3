#pragma once

#include "model/data_set.h"

namespace zub {

/// Two chains of four states.
/// Only the matrix entries that are not zero are stored, row by row; variant_a.cpp places them.
struct VariantA {
    std::array<double, 8> inputSystemA;
    std::array<double, 1> inputSystemB = {1.0};
    std::array<double, 1> inputSystemC;
    std::array<double, 7> noiseSystemA;
    std::array<double, 1> noiseSystemB = {1.0};
    std::array<double, 1> noiseSystemC;
};

struct ModelParameters {
    VariantA chains;
    CommonParameters common;
};

static_assert(sizeof(ModelParameters) == 27 * sizeof(double));

}  // namespace zub
