/*
 * Builds warning texts and hands them to mexWarnMsgTxt. The two obsolete setters share one
 * template, which puts the module's label into the text, posts it, and then stores the flag in the
 * port's reuse bits as 0 or 1. Posting adds the block's path when it can and otherwise sends the
 * message bare.
 */
#include "sfunction/warnings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sfunction/model.h"

namespace zub {
namespace {

/// The warning has one %s, for the module's label.
template <class Port>
void warnAndSetReuse(const SimStruct* S, const char* warning, Port& port, int32_t flag) {
    char text[1024];
    std::snprintf(text, sizeof text, warning, modelNames.sFunctionLabel);
    ssPostWarning(S, text);
    Port::reuse.set(port.portFlags, flag != 0 ? 1 : 0);
}

}  // namespace

void ssPostWarning(const SimStruct* S, const char* message) {
    if (S->path != nullptr) {
        // The words around the path take 10 characters and the terminator one, so 11 of the 16
        // spare bytes are used.
        const size_t size = std::strlen(message) + std::strlen(S->path) + 16;
        if (auto* text = static_cast<char*>(std::malloc(size))) {
            std::snprintf(text, size, "block '%s': %s", S->path, message);
            mexWarnMsgTxt(text);
            std::free(text);
            return;
        }
    }
    mexWarnMsgTxt(message);
}

void ssSetInputPortReusable(SimStruct* S, int32_t port, int32_t flag) {
    warnAndSetReuse(S,
                    "The macro ssSetInputPortReusable is obsolete, please update the %s to use "
                    "the macro ssSetInputPortOptimOpts",
                    S->inputs[port], flag);
}

void ssSetOutputPortReusable(SimStruct* S, int32_t port, int32_t flag) {
    warnAndSetReuse(S,
                    "The macro ssSetOutputPortReusable is obsolete, please update the %s to use "
                    "the macro ssSetOutputPortOptimOpts",
                    S->outputs[port], flag);
}

}  // namespace zub
