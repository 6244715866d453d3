// The command-line call: the host's hand-over of its SimStruct, or a user's bare query.
// Every function here may end the call through mexErrMsgTxt.
#pragma once

#include "sfunction/simstruct.h"

namespace zub {

/// Checks the arguments, lets the model register, and stores the sizes vector in plhs[0], even
/// when nlhs is 0. A refused argument or name leaves the host's SimStruct and plhs untouched.
[[gnu::cold, gnu::noinline]] void ssCommandLineCall(int nlhs, mxArray* plhs[], int nrhs,
                                                    const mxArray* prhs[]);

/// A zero-filled SimStruct for a bare query, with the arguments from the fifth on as parameters.
/// It comes from mxCalloc, and so lives until the call ends.
SimStruct* ssCreateCommandLineSimStruct(int nrhs, const mxArray* prhs[]);

/// The RegisterPortsFcn of such a SimStruct, which is also their `arg`. 0 for a negative count.
int32_t ssRegisterNumInputPorts(void* arg, int32_t count);
int32_t ssRegisterNumOutputPorts(void* arg, int32_t count);

}  // namespace zub
