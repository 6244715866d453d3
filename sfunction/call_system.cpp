/*
 * Finds one output element's functions in a flat table, calls those that are present, and turns
 * the root's error status into the result.
 */
#include "sfunction/call_system.h"

#include <initializer_list>

#include "sfunction/error_status.h"

#if !ZUB_64_BIT

namespace zub {
namespace {

int32_t callSections(SimStruct* S, std::initializer_list<int32_t> sections, int32_t element,
                     int32_t tid) {
    const int32_t width = S->outputs[0].width;
    for (const int32_t section : sections) {
        // Sections lie end to end, each as long as port 0 is wide: with width 3, element 1 of
        // section 2 is at 2 * 3 + 1 = 7.
        if (const CallSysFcn function = S->callSysFcns[section * width + element]) {
            function(S->callSysArgs1[element], S->callSysArgs2[element], tid);
            if (ssHasErrorStatus(S)) {
                return 0;
            }
        }
    }
    return 1;
}

}  // namespace

int32_t ssCallSysTable0(SimStruct* S, int32_t element, int32_t tid) {
    return callSections(S, {0}, element, tid);
}

int32_t ssCallSysTables12(SimStruct* S, int32_t element, int32_t tid) {
    return callSections(S, {1, 2}, element, tid);
}

int32_t ssCallSysTable3(SimStruct* S, int32_t element, int32_t tid) {
    return callSections(S, {3}, element, tid);
}

}  // namespace zub

#endif
