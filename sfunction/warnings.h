// Warnings, and the two obsolete setters that post one.
#pragma once

#include "sfunction/simstruct.h"

namespace zub {

/// Posts the message with the block's path in front, or bare if there is no path or no memory.
void ssPostWarning(const SimStruct* S, const char* message);

/// Obsolete, and warn so on every call. The port must exist: this is not checked.
void ssSetInputPortReusable(SimStruct* S, int32_t port, int32_t flag);
void ssSetOutputPortReusable(SimStruct* S, int32_t port, int32_t flag);

}  // namespace zub
