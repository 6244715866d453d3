#include "sfunction/rtw.h"

#include <cstdarg>
#include <cstdio>
#include <optional>
#include <string_view>

#include "sfunction/error_status.h"
#include "sfunction/int32.h"

namespace zub {
namespace {

constexpr int32_t written = 1;

int32_t refuse(SimStruct* S, const char* text) {
    ssSetErrorStatus(S, text);
    return 0;
}

// ---- Value types -------------------------------------------------------------------------------

enum class Elements {
    untyped,  ///< No writer takes a data type.
    doubles,  ///< Only ssWriteRTWNameValuePair takes one.
    typed,    ///< Every writer takes one.
    complex,  ///< Typed, and in two arrays.
};

struct Shape {
    Elements elements;
    int rank;  ///< The number of counts.
};

constexpr Shape shapes[] = {
    {Elements::untyped, 0},  // rtwPlain
    {Elements::untyped, 0},  // rtwText
    {Elements::untyped, 1},  // rtwItems
    {Elements::doubles, 0},  // rtwNumber
    {Elements::doubles, 1},  // rtwVector
    {Elements::doubles, 2},  // rtwMatrix
    {Elements::typed, 0},    // rtwTypedNumber
    {Elements::typed, 1},    // rtwTypedVector
    {Elements::typed, 2},    // rtwTypedMatrix
    {Elements::complex, 1},  // rtwComplexVector
    {Elements::complex, 2},  // rtwComplexMatrix
};

bool isValueType(int32_t type) { return type >= 0 && type < std::ssize(shapes); }

bool isParameterType(int32_t type) {
    return isValueType(type) && shapes[type].elements != Elements::untyped && shapes[type].rank > 0;
}

/// A value of a valid type, as the host's writers take it.
struct Value {
    int32_t type;
    const void* data = nullptr;
    int32_t dataType = doubleTypeId;
    int32_t firstCount = 1;
    int32_t secondCount = 1;

    Shape shape() const { return shapes[type]; }

    void readCounts(va_list& args) {
        if (shape().rank >= 1) {
            firstCount = va_arg(args, int32_t);
        }
        if (shape().rank == 2) {
            secondCount = va_arg(args, int32_t);
        }
    }

    bool hasBadCounts() const {
        return firstCount < 0 || secondCount < 0 ||
               (shape().rank == 2 && (firstCount == 0) != (secondCount == 0));
    }

    /// Whether the host would read through a null pointer.
    bool lacksData() const {
        if (firstCount == 0) {
            return false;
        }
        if (data == nullptr) {
            return true;
        }
        if (shape().elements != Elements::complex) {
            return false;
        }
        const auto& pair = *static_cast<const ComplexPair*>(data);
        return pair.re == nullptr || ((dataType & rtwHasImaginaryParts) != 0 && pair.im == nullptr);
    }
};

/// Holds a listed value that its caller did not pass by a single address.
struct Storage {
    double number;
    ComplexPair pair;
};

/// Reads the arguments of one setting or parameter. The result may point into the storage.
Value readListedValue(int32_t type, va_list& args, Storage& storage) {
    Value value{type};
    const Elements elements = value.shape().elements;
    if (type == rtwNumber) {
        storage.number = va_arg(args, double);
        value.data = &storage.number;
    } else if (elements == Elements::complex) {
        storage.pair.re = va_arg(args, const void*);
        storage.pair.im = va_arg(args, const void*);
        value.data = &storage.pair;
    } else {
        value.data = va_arg(args, const void*);
    }
    value.readCounts(args);
    if (elements == Elements::typed || elements == Elements::complex) {
        value.dataType = va_arg(args, int32_t);
    }
    return value;
}

bool isMissing(const char* name) { return name == nullptr || name[0] == '\0'; }

// ---- Name-value records and settings -----------------------------------------------------------

int32_t writeNameValue(SimStruct* S, const char* name, const Value& value) {
    if (isMissing(name)) {
        return refuse(S, "Invalid name passed to ssWriteRTWNameValuePair");
    }
    if (value.hasBadCounts()) {
        return refuse(S, "Invalid number of rows or columns passed to ssWriteRTWNameValuePair");
    }
    if (value.lacksData()) {
        return refuse(S, "Invalid value (NULL) passed to ssWriteRTWNameValuePair");
    }
    const SimHostInfo& host = *S->hostInfo;
    if (host.rtwNameValueWriter == nullptr) {
        return refuse(S, "The host has no .rtw name-value writer");
    }
    return host.rtwNameValueWriter(host.rtwWriterArg, value.type, name, value.data, value.dataType,
                                   value.firstCount, value.secondCount);
}

int32_t writeSetting(SimStruct* S, va_list& args) {
    const int32_t type = va_arg(args, int32_t);
    const char* name = va_arg(args, const char*);
    if (!isValueType(type)) {
        return refuse(S, "Invalid SSWRITE_VALUE_type passed to ssWriteRTWParamSettings");
    }
    Storage storage{};
    return writeNameValue(S, name, readListedValue(type, args, storage));
}

// ---- Parameters --------------------------------------------------------------------------------

int32_t writeParameter(SimStruct* S, va_list& args) {
    const int32_t type = va_arg(args, int32_t);
    const char* name = va_arg(args, const char*);
    const char* text = va_arg(args, const char*);
    if (!isParameterType(type)) {
        return refuse(S, "Invalid SSWRITE_VALUE_type passed to ssWriteRTWParameters");
    }
    Storage storage{};
    Value value = readListedValue(type, args, storage);
    if (isMissing(name) || value.hasBadCounts() || value.lacksData()) {
        return refuse(S, "Invalid arguments passed to ssWriteRTWParameters");
    }
    // An empty vector is 0 by 0 here, but 0 by 1 in a name-value record.
    if (value.firstCount == 0) {
        value.secondCount = 0;
    }
    const SimHostInfo& host = *S->hostInfo;
    if (host.rtwParamWriter == nullptr) {
        return refuse(S, "The host has no .rtw parameter writer");
    }
    return host.rtwParamWriter(host.rtwWriterArg, value.type, name, text, value.data,
                               value.dataType, value.firstCount, value.secondCount);
}

// ---- Work vectors ------------------------------------------------------------------------------

/// Empty if there is no work vector of that name.
std::optional<int32_t> registeredCount(const SimSizes& sizes, const char* vectName) {
    const std::string_view name = vectName != nullptr ? vectName : "";
    if (name == "RWork") {
        return sizes.rWorkCount;
    }
    if (name == "IWork") {
        return sizes.iWorkCount;
    }
    if (name == "PWork") {
        return sizes.pWorkCount;
    }
    return std::nullopt;
}

int32_t writeInteger(SimStruct* S, const char* name, int32_t value) {
    return ssWriteRTWNameValuePair(S, rtwTypedNumber, name, &value, int32TypeId);
}

int32_t writeSection(SimStruct* S, const char* vectName, const char* name, int32_t width,
                     int32_t startIndex) {
    char opening[40];
    std::snprintf(opening, sizeof opening, "%sDefine {", vectName);

    int32_t result = ssWriteRTWLine(S, opening);
    if (result == written) {
        result = ssWriteRTWNameValuePair(S, rtwText, "Name", name);
    }
    if (result == written) {
        result = writeInteger(S, "Width", width);
    }
    if (result == written) {
        result = writeInteger(S, "StartIndex", startIndex);
    }
    return result == written ? ssWriteRTWLine(S, "}") : result;
}

int32_t refuseTotal(SimStruct* S, const char* vectName, int32_t total, int32_t registered) {
    static char text[200];  // An error status must outlive the call.
    std::snprintf(text, sizeof text,
                  "Error in ssWriteRTWWorkVect.  The total number of %sDefines written to the .rtw "
                  "file (= %d), should be equal to number of %s (= %d), registered in "
                  "mdlInitializeSizes",
                  vectName, total, vectName, registered);
    return refuse(S, text);
}

}  // namespace

int32_t ssWriteRTWLine(SimStruct* S, const char* line) {
    const SimHostInfo& host = *S->hostInfo;
    if (host.rtwLineWriter == nullptr) {
        return refuse(S, "The host has no .rtw line writer");
    }
    return host.rtwLineWriter(host.rtwWriterArg, line);
}

int32_t ssWriteRTWNameValuePair(SimStruct* S, int32_t type, const char* name, const void* value,
                                ...) {
    if (!isValueType(type)) {
        return refuse(S, "Invalid SSWRITE_VALUE_type passed to ssWriteRTWNameValuePair");
    }
    Value described{type, value};
    va_list args;
    va_start(args, value);
    if (described.shape().elements != Elements::untyped) {
        described.dataType = va_arg(args, int32_t);
    }
    described.readCounts(args);
    va_end(args);
    return writeNameValue(S, name, described);
}

int32_t ssWriteRTWComplexVectorPair(SimStruct* S, const char* name, const void* re, const void* im,
                                    int32_t dataType, int32_t n) {
    const ComplexPair pair{re, im};
    return ssWriteRTWNameValuePair(S, rtwComplexVector, name, &pair, dataType, n);
}

int32_t ssWriteRTWComplexMatrixPair(SimStruct* S, const char* name, const void* re, const void* im,
                                    int32_t dataType, int32_t rows, int32_t columns) {
    const ComplexPair pair{re, im};
    return ssWriteRTWNameValuePair(S, rtwComplexMatrix, name, &pair, dataType, rows, columns);
}

int32_t ssWriteRTWParamSettings(SimStruct* S, int32_t nSettings, ...) {
    if (nSettings <= 0) {
        return 0;
    }
    int32_t result = ssWriteRTWLine(S, "SFcnParamSettings {");
    va_list args;
    va_start(args, nSettings);
    for (int32_t i = 0; i < nSettings && result == written; ++i) {
        result = writeSetting(S, args);
    }
    va_end(args);
    return result == written ? ssWriteRTWLine(S, "}") : result;
}

int32_t ssWriteRTWParameters(SimStruct* S, int32_t nParams, ...) {
    int32_t result = written;
    va_list args;
    va_start(args, nParams);
    for (int32_t i = 0; i < nParams && result != 0; ++i) {
        result = writeParameter(S, args);
    }
    va_end(args);
    return result;
}

int32_t ssWriteRTWWorkVect(SimStruct* S, const char* vectName, int32_t nNames, ...) {
    const std::optional<int32_t> registered = registeredCount(S->sizes, vectName);
    if (!registered) {
        // The unclosed bracket is kept on purpose.
        return refuse(S,
                      "Invalid work vector name (vectName) passed to ssWriteRTWWorkVect "
                      "(must be RWork, IWork, or PWork");
    }
    if (nNames <= 0) {
        return refuse(S, "nNames argument to ssWriteRTWWorkVect must be greater than 0");
    }

    char countName[40];
    std::snprintf(countName, sizeof countName, "Num%sDefines", vectName);
    int32_t result = writeInteger(S, countName, nNames);

    int32_t startIndex = 0;
    va_list args;
    va_start(args, nNames);
    for (int32_t i = 0; i < nNames && result == written; ++i) {
        const char* name = va_arg(args, const char*);
        const int32_t width = va_arg(args, int32_t);
        result = writeSection(S, vectName, name, width, startIndex);
        startIndex = wrappingSum(startIndex, width);
    }
    va_end(args);

    if (result == written && startIndex != *registered) {
        return refuseTotal(S, vectName, startIndex, *registered);
    }
    return result;
}

}  // namespace zub
