#pragma once

#include "model/data_set.h"

namespace zub {

/// Two chains of three states, with the input entering inputSystem's second state as well.
using VariantC = ChainParameters<5, 2, 5>;

struct ModelParameters {
    VariantC chains;
    CommonParameters common;
};

static_assert(sizeof(ModelParameters) == 23 * sizeof(double));

}  // namespace zub
