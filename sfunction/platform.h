// Everything that a module may call in the host's libmx and libmex, and the one function that the
// host calls in a module. All are cdecl. cmake/imports/ lists the same imports for the linker.
#pragma once

#include <cstddef>
#include <cstdint>

/// An array of the host's. Whatever a module creates or allocates below belongs to the host too,
/// which reclaims it after the call.
struct mxArray;

/// The element type of an mxArray. The host has more than these.
enum class mxClassID : int32_t {
    logical = 3,
    character = 4,
    float64 = 6,
    float32 = 7,
    int8 = 8,
    uint8 = 9,
    int16 = 10,
    uint16 = 11,
    int32 = 12,
    uint32 = 13,
};

extern "C" {

size_t mxGetM(const mxArray* array);
size_t mxGetN(const mxArray* array);
mxClassID mxGetClassID(const mxArray* array);
bool mxIsComplex(const mxArray* array);
bool mxIsNumeric(const mxArray* array);
bool mxIsSparse(const mxArray* array);

/// The real elements, column by column. Meaningful for a full double array only; may be null.
double* mxGetPr(const mxArray* array);

/// The first element of a numeric array of any class, full or sparse.
double mxGetScalar(const mxArray* array);

mxArray* mxCreateDoubleMatrix_700(int rows, int columns, int isComplex);
mxArray* mxCreateString(const char* text);

/// Zero-filled memory, or null.
void* mxCalloc(size_t count, size_t size);

/// Shows the text as an error and ends the call by leaving through the module's frames. No object
/// with a destructor may be alive in those frames, and none of them may be noexcept.
[[noreturn]] void mexErrMsgTxt(const char* text);

void mexWarnMsgTxt(const char* text);
int mexCallMATLAB(int nlhs, mxArray* plhs[], int nrhs, mxArray* prhs[], const char* function);

/// A module's only export. sfunction/protocol.h describes the two ways to call it.
[[gnu::visibility("default")]] void mexFunction(int nlhs, mxArray* plhs[], int nrhs,
                                                const mxArray* prhs[]);

}  // extern "C"
