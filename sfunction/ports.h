// Shaping a block's ports, and reading its inputs under checks. Ports count from 0.
//
// A failed check sets `fatalErrorShown` and opens a modal dialog; it sets no error status. If there
// is no memory for the dialog's text, it fails without either.
#pragma once

#include "sfunction/simstruct.h"

namespace zub {

/// Propose a port's dimensions to the host, which records them. A dimension of -1 is left open.
/// 0 when the host refuses: stop registering. 1 when it has no function to ask.
int32_t ssSetInputPortMatrixDims(SimStruct* S, int32_t port, int32_t m, int32_t n);
int32_t ssSetOutputPortMatrixDims(SimStruct* S, int32_t port, int32_t m, int32_t n);
int32_t ssSetInputPortVectorWidth(SimStruct* S, int32_t port, int32_t width);
int32_t ssSetOutputPortVectorWidth(SimStruct* S, int32_t port, int32_t width);

/// The number of elements that the port carries now. The port must exist: this is not checked.
int32_t ssGetInputPortCurrentWidth(const SimStruct* S, int32_t port);
int32_t ssGetOutputPortCurrentWidth(const SimStruct* S, int32_t port);

/// The port's element pointers, owned by the host. Checks that the port and its signal exist.
/// Null after a failed check, which has been reported: end the method at once.
const double* const* ssGetInputPortRealSignalPtrs(SimStruct* S, int32_t port);
const double* const* ssGetInputPortSignalPtrs(SimStruct* S, int32_t port);

/// Tells the host whether mdlOutputs reads this input. Checks that the port exists.
void ssSetInputPortDirectFeedThrough(SimStruct* S, int32_t port, int32_t value);

/// Opens the host's modal error dialog. The message is copied.
void ssShowFatalError(SimStruct* S, const char* message);

/// The DataTypeId of the array's elements, or invalidTypeId if a port cannot carry them.
int32_t ssDataTypeIdFromClass(const mxArray* array);

}  // namespace zub
