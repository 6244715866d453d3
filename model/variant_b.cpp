/*
 * Evaluates two linear chains of three states, x[0] to x[2] driven by v and x[3] to x[5] by w.
 */
#include "model/variant_b.h"

#include "model/variant.h"

namespace zub {

const int32_t stateCount = 6;

const CommonParameters& commonParameters(const ModelParameters& p) { return p.common; }

double chainOutput(const ModelParameters& p, const double* x) {
    return p.chains.inputSystemC[0] * x[2] + p.chains.noiseSystemC[0] * x[5];
}

void chainDerivatives(const ModelParameters& p, const double* x, double v, double w, double* dx) {
    const auto& a = p.chains.inputSystemA;
    const auto& b = p.chains.inputSystemB;
    // v enters here alone and reaches the output x[2] by way of x[1], so the output has no direct
    // term in v.
    dx[0] = a[0] * x[0] + b[0] * v;
    dx[1] = (a[1] * x[0] + a[2] * x[1]) + a[3] * x[2];
    dx[2] = a[4] * x[1];

    const auto& n = p.chains.noiseSystemA;
    const double m = p.chains.noiseSystemB[0];
    dx[3] = n[0] * x[3] + m * w;
    dx[4] = (n[1] * x[3] + n[2] * x[4]) + n[3] * x[5];
    dx[5] = n[4] * x[4];
}

}  // namespace zub
