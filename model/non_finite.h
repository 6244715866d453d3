// The infinities and the not-a-number value, and tests for them.
#pragma once

namespace zub {

/// Shared by all instances of a module. Zero until initNonFinites has run, constant after.
extern double positiveInfinity, negativeInfinity, notANumber;
extern float positiveInfinityF, negativeInfinityF, notANumberF;

/// Sets the six constants. Running it again changes nothing.
void initNonFinites();

double getPositiveInfinity();
double getNegativeInfinity();
double getNotANumber();
float getPositiveInfinityF();
float getNegativeInfinityF();
float getNotANumberF();

/// These compare with the constants, so initNonFinites must have run.
bool isInfinite(double x);
bool isInfiniteF(float x);

/// True for a NaN of any sign and payload. These need no set-up.
bool isNotANumber(double x);
bool isNotANumberF(float x);

}  // namespace zub
