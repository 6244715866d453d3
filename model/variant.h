// What differs between the three model structures: the two linear chains. inputSystem is driven by
// the nonlinearity's output v and has the first half of the states x; noiseSystem is driven by the
// held state noise w and has the second half.
//
// A module links exactly one of variant_a.cpp, variant_b.cpp and variant_c.cpp. In their equations
// the brackets are the order of evaluation, and any other order can change the last bit.
#pragma once

#include "model/data_set.h"

namespace zub {

/// The length of x and dx.
extern const int32_t stateCount;

const CommonParameters& commonParameters(const ModelParameters& p);

/// The sum of the two chains' outputs.
double chainOutput(const ModelParameters& p, const double* x);

void chainDerivatives(const ModelParameters& p, const double* x, double v, double w, double* dx);

}  // namespace zub
