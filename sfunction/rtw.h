// Writing records of the block's own into the host's .rtw file. The host does the formatting, and
// reads each value during the call only.
//
// A writer returns the host's result, in which 1 means written. It returns 0 with an error status
// when it refuses an argument, or when the host has no function to write with, as in a bare query.
// A writer of several records stops at the first failure, and what it has written stays.
#pragma once

#include "sfunction/simstruct.h"

namespace zub {

/// How a value is laid out, and so which variable arguments go with it. Counts and data types are
/// int32_t; `re`, `im` and `value` are read as `const void*`.
///
///     type              after a name-value pair's value         as a setting or a parameter
///     rtwPlain          nothing                                 value
///     rtwText           nothing                                 value
///     rtwItems          n                                       value, n
///     rtwNumber         dataType                                a double, by value
///     rtwVector         dataType, n                             value, n
///     rtwMatrix         dataType, rows, columns                 value, rows, columns
///     rtwTypedNumber    dataType                                value, dataType
///     rtwTypedVector    dataType, n                             value, n, dataType
///     rtwTypedMatrix    dataType, rows, columns                 value, rows, columns, dataType
///     rtwComplexVector  dataType, n                             re, im, n, dataType
///     rtwComplexMatrix  dataType, rows, columns                 re, im, rows, columns, dataType
///
/// Where no data type is given it is double. A value may be null only if it is empty, and a matrix
/// is empty in both directions or in neither.
enum SSWRITE_VALUE_type : int32_t {
    rtwPlain = 0,
    rtwText = 1,
    rtwItems = 2,
    rtwNumber = 3,
    rtwVector = 4,
    rtwMatrix = 5,
    rtwTypedNumber = 6,
    rtwTypedVector = 7,
    rtwTypedMatrix = 8,
    rtwComplexVector = 9,
    rtwComplexMatrix = 10,
};

/// Set in a data type when the value has imaginary parts. Without it, `im` may be null.
inline constexpr int32_t rtwHasImaginaryParts = 1 << 16;

int32_t ssWriteRTWLine(SimStruct* S, const char* line);

/// For the two complex types, `value` is the address of a ComplexPair.
int32_t ssWriteRTWNameValuePair(SimStruct* S, int32_t type, const char* name, const void* value,
                                ...);

int32_t ssWriteRTWComplexVectorPair(SimStruct* S, const char* name, const void* re, const void* im,
                                    int32_t dataType, int32_t n);
int32_t ssWriteRTWComplexMatrixPair(SimStruct* S, const char* name, const void* re, const void* im,
                                    int32_t dataType, int32_t rows, int32_t columns);

/// Writes a block SFcnParamSettings. Each setting is a type, a name and the type's arguments.
/// With no settings it writes nothing and returns 0, without an error status.
int32_t ssWriteRTWParamSettings(SimStruct* S, int32_t nSettings, ...);

/// Each parameter is a vector or matrix type, a name, a text that is handed on unread, and the
/// type's arguments. Here any result of the host's but 0 is success, and the last one is returned.
/// With no parameters it returns 1.
int32_t ssWriteRTWParameters(SimStruct* S, int32_t nParams, ...);

/// Defines the sections of "RWork", "IWork" or "PWork": each a name and an int32_t width. Fails
/// after writing them if the widths do not add up to the registered count. That error's text is in
/// a buffer that all the module's instances share, and lasts until the next such error.
int32_t ssWriteRTWWorkVect(SimStruct* S, const char* vectName, int32_t nNames, ...);

}  // namespace zub
