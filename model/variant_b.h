#pragma once

#include "model/data_set.h"

namespace zub {

/// Two chains of three states.
using VariantB = ChainParameters<5, 1, 5>;

struct ModelParameters {
    VariantB chains;
    CommonParameters common;
};

static_assert(sizeof(ModelParameters) == 22 * sizeof(double));

}  // namespace zub
