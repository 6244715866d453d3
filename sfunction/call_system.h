// The host's call-system table, in the older interface version only. It has four sections, each
// with one function for every element of output port 0.
#pragma once

#include "sfunction/simstruct.h"

#if !ZUB_64_BIT

namespace zub {

/// Call the element's function in section 0, in sections 1 and then 2, or in section 3. An absent
/// one is skipped. 0 as soon as an error status stands after a call, even an older one; else 1.
/// The port and the element must exist: this is not checked.
int32_t ssCallSysTable0(SimStruct* S, int32_t element, int32_t tid);
int32_t ssCallSysTables12(SimStruct* S, int32_t element, int32_t tid);
int32_t ssCallSysTable3(SimStruct* S, int32_t element, int32_t tid);

}  // namespace zub

#endif
