// The least that any module could do for a minor step of an eight-state model: one mxGetPr in each
// call, one sin, and the arithmetic. It checks nothing, and borrows a started instance's data.

#include <cmath>
#include <numbers>

#include "sfunction/simstruct.h"

namespace {

struct Data {
    double* signals;  // The held output noise, v and w.
    const double* p;
};

}  // namespace

void mexFunction(int /*nlhs*/, mxArray* plhs[], int /*nrhs*/, const mxArray* prhs[]) {
    const int flag = static_cast<int>(*mxGetPr(prhs[3]));
    const auto* S = reinterpret_cast<zub::SimStruct*>(plhs[1]);
    const auto [signals, p] = *static_cast<const Data*>(S->userData);
    const double* x = S->continuousStates;

    if (flag == 104) {
        using std::numbers::pi;
        S->outputs[0].signal[0] = (p[9] * x[3] + p[18] * x[7]) + signals[0];
        const double e = *S->inputs[0].signalPtrs[0];
        signals[1] = e - (std::sin(e * pi) * 0.82) / pi;
    } else {
        double* dx = S->stateDerivatives;
        dx[0] = (p[0] * x[0] + p[1] * x[1]) + p[8] * signals[1];
        dx[1] = p[2] * x[0];
        dx[2] = ((p[3] * x[0] + p[4] * x[1]) + p[5] * x[2]) + p[6] * x[3];
        dx[3] = p[7] * x[2];
        dx[4] = (p[10] * x[4] + p[11] * x[5]) + p[17] * signals[2];
        dx[5] = p[12] * x[4];
        dx[6] = (p[13] * x[5] + p[14] * x[6]) + p[15] * x[7];
        dx[7] = p[16] * x[6];
    }
}
