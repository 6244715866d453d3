// Requests that have no field of their own go through the host's generic function, by code. What a
// code means, and what its index `i` selects, is the host's affair; the wrappers fix only the
// types.
//
// No wrapper can fail. Where the host has no generic function, or leaves the data alone, a query
// returns its preset and a setter has no effect.
#pragma once

#include "sfunction/simstruct.h"

namespace zub {

/// Lets the host read or write `data` during the call. The host's result is disregarded.
inline void ssCallHostGeneric(SimStruct* S, int32_t code, int32_t index, void* data) {
    if (const HostGenericFcn function = S->hostInfo->hostGenericFcn) {
        function(S, code, index, data);
    }
}

/// Hands the host a copy of `preset`, and returns what the host left in it.
template <class T>
T askHost(SimStruct* S, int32_t code, int32_t index, T preset) {
    ssCallHostGeneric(S, code, index, &preset);
    return preset;
}

// clang-format off
inline int32_t ssGenericCall20(SimStruct* S, int32_t i)   { return askHost<int32_t>(S, 20, i, 0); }
inline double  ssGenericCall21(SimStruct* S)              { return askHost<double>(S, 21, 0, 0.0); }

#if ZUB_64_BIT

// Queries.
inline void*   ssGenericCall102(SimStruct* S, int32_t i)  { return askHost<void*>(S, 102, i, nullptr); }
inline int32_t ssGenericCall177(SimStruct* S)             { return askHost<int32_t>(S, 177, 0, -1); }
inline void*   ssGenericCall179(SimStruct* S, int32_t i)  { return askHost<void*>(S, 179, i, nullptr); }
inline int32_t ssGenericCall181(SimStruct* S, int32_t i)  { return askHost<int32_t>(S, 181, i, 0); }
inline uint8_t ssGenericCall183(SimStruct* S, int32_t i)  { return askHost<uint8_t>(S, 183, i, 63); }
inline int32_t ssGenericCall185(SimStruct* S, int32_t i)  { return askHost<int32_t>(S, 185, i, 0); }
inline double  ssGenericCall187(SimStruct* S, int32_t i)  { return askHost<double>(S, 187, i, -1.0); }
inline uint8_t ssGenericCall189(SimStruct* S, int32_t i)  { return askHost<uint8_t>(S, 189, i, 0); }
inline int32_t ssGenericCall190(SimStruct* S)             { return askHost<int32_t>(S, 190, 0, 0); }
inline void*   ssGenericCall191(SimStruct* S, int32_t i)  { return askHost<void*>(S, 191, i, nullptr); }
inline int32_t ssGenericCall194(SimStruct* S, int32_t i)  { return askHost<int32_t>(S, 194, i, -1); }
inline int32_t ssGenericCall200(SimStruct* S, int32_t i)  { return askHost<int32_t>(S, 200, i, 0); }
inline uint8_t ssGenericCall226(SimStruct* S)             { return askHost<uint8_t>(S, 226, 0, 0); }

// Setters. 178 hands the host the pointer itself, the others the address of the value.
inline void ssGenericCall176(SimStruct* S, int32_t i, uint8_t value) { ssCallHostGeneric(S, 176, i, &value); }
inline void ssGenericCall178(SimStruct* S, int32_t i, void* data) { ssCallHostGeneric(S, 178, i, data); }
inline void ssGenericCall180(SimStruct* S, int32_t i, int32_t value) { ssCallHostGeneric(S, 180, i, &value); }
inline void ssGenericCall182(SimStruct* S, int32_t i, uint8_t value) { ssCallHostGeneric(S, 182, i, &value); }
inline void ssGenericCall184(SimStruct* S, int32_t i, int32_t value) { ssCallHostGeneric(S, 184, i, &value); }
inline void ssGenericCall186(SimStruct* S, int32_t i, double value) { ssCallHostGeneric(S, 186, i, &value); }
inline void ssGenericCall188(SimStruct* S, int32_t i, uint8_t value) { ssCallHostGeneric(S, 188, i, &value); }

// Requests that carry a record.
inline uint8_t ssGenericCall175(SimStruct* S, int32_t a, int32_t b) { return askHost(S, 175, 0, GenericCallRecord{a, b, 0}).byteValue; }
inline void    ssGenericCall192(SimStruct* S, int32_t i, int32_t value, uint8_t byte) { askHost(S, 192, i, GenericCallRecord{i, value, byte}); }
inline uint8_t ssGenericCall193(SimStruct* S, int32_t a, int32_t b) { return askHost(S, 193, 0, GenericCallRecord{a, b, 0}).byteValue; }

#endif
// clang-format on

}  // namespace zub
