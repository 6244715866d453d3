// No method returns an error code. It leaves a text in the root record and returns, and the host
// looks there after every call.
#pragma once

#include "sfunction/simstruct.h"

namespace zub {

/// Reports a failure, in place of any earlier one. The text is not copied: it must outlive the
/// call. Nothing in a module ever withdraws a report.
inline void ssSetErrorStatus(SimStruct* S, const char* text) {
    S->root->hostInfo->hostFlags &= ~hostFlag::bit12;
    S->root->errorStatus = text;
}

/// Whether a failure stands reported, by this block or by any other under the same root.
inline bool ssHasErrorStatus(const SimStruct* S) { return S->root->errorStatus != nullptr; }

}  // namespace zub
