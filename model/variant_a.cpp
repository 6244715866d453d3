/*
 * Evaluates two linear chains of four states, x[0] to x[3] driven by v and x[4] to x[7] by w,
 * neither half reading the other.
 */
#include "model/variant_a.h"

#include "model/variant.h"

namespace zub {

const int32_t stateCount = 8;

const CommonParameters& commonParameters(const ModelParameters& p) { return p.common; }

double chainOutput(const ModelParameters& p, const double* x) {
    return p.chains.inputSystemC[0] * x[3] + p.chains.noiseSystemC[0] * x[7];
}

void chainDerivatives(const ModelParameters& p, const double* x, double v, double w, double* dx) {
    // Coefficients are packed in the order of use, so an index is a place in that list, not a row
    // and column.
    const auto& a = p.chains.inputSystemA;
    const auto& b = p.chains.inputSystemB;
    dx[0] = (a[0] * x[0] + a[1] * x[1]) + b[0] * v;
    dx[1] = a[2] * x[0];
    dx[2] = ((a[3] * x[0] + a[4] * x[1]) + a[5] * x[2]) + a[6] * x[3];
    dx[3] = a[7] * x[2];

    const auto& n = p.chains.noiseSystemA;
    const double m = p.chains.noiseSystemB[0];
    dx[4] = (n[0] * x[4] + n[1] * x[5]) + m * w;
    dx[5] = n[2] * x[4];
    dx[6] = (n[3] * x[5] + n[4] * x[6]) + n[5] * x[7];
    dx[7] = n[6] * x[6];
}

}  // namespace zub
