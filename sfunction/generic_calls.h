// Requests that have no field of their own go through the host's generic function, by code.
#pragma once

#include "sfunction/simstruct.h"

namespace zub {

/// Lets the host read or write `data` during the call. Does nothing if the host has no generic
/// function. The host's result is disregarded.
inline void ssCallHostGeneric(SimStruct* S, int32_t code, int32_t index, void* data) {
    if (const HostGenericFcn function = S->hostInfo->hostGenericFcn) {
        function(S, code, index, data);
    }
}

}  // namespace zub
