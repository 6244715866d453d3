// The stand-in's side of libmex. It has no screen, so it keeps what a module would have shown.
#pragma once

#include <string>
#include <vector>

#include "sfunction/platform.h"

namespace zub::host {

using MexFunction = decltype(&mexFunction);

/// Makes a call that the module may end through mexErrMsgTxt; outside one, that function aborts.
/// Null when the call returned, else the error text, which is valid until the next call.
const char* mexCallGuarded(MexFunction entry, int nlhs, mxArray* plhs[], int nrhs,
                           const mxArray* prhs[]);

struct MexTranscript {
    std::vector<std::string> warnings;
    /// Each mexCallMATLAB: the function's name, then its arguments, which must be texts.
    std::vector<std::vector<std::string>> calls;
};

MexTranscript& mexTranscript();

}  // namespace zub::host
