#pragma once

#include "model/data_set.h"

namespace zub {

/// Two chains of four states.
using VariantA = ChainParameters<8, 1, 7>;

struct ModelParameters {
    VariantA chains;
    CommonParameters common;
};

static_assert(sizeof(ModelParameters) == 27 * sizeof(double));

}  // namespace zub
