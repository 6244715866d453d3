/*
 * Keeps the constants of zub_13_sf, with one set of A entries written out for both chains.
 */
#include "model/variant_b.h"

namespace zub {

// The last two A entries are equal in size and opposite in sign; edit them together, in both
// arrays.
constexpr VariantB chains{
    .inputSystemA = {-0.0191, 1.0, -0.046, -0.10261091559868278, 0.10261091559868278},
    .inputSystemC = {0.03800765227798108},
    .noiseSystemA = {-0.0191, 1.0, -0.046, -0.10261091559868278, 0.10261091559868278},
    .noiseSystemC = {9.745551866148995},
};

constexpr CommonParameters common{
    .outputNoiseStdDev = 0.19392960554220956,
    .outputNoiseSeed = byBuild(207921.0, 203957.0),
    .stateNoiseStdDev = byBuild(0.0008750674367876402, 0.0007359250459582343),
    .stateNoiseSeed = byBuild(207921.0, 203957.0),
};

constexpr ModelParameters parameters{chains, common};

// Linkage is external because data_set.h declares dataSet extern; constexpr alone would hide it
// from the rest of the module.
constexpr ModelDataSet dataSet{
    .names = {"zub_13_sf", "MEX level2 S-function \"zub_13_sf\""},
    .parameters = &parameters,
    .sampleTime = byBuild(0.3131036129731357, 0.2694256765012734),
    .nonlinearityGain = 0.77,
    .modelChecksum = byBuild(Checksum{0xb85c32e6, 0x4cabc370, 0x958f648e, 0xee375347},
                             Checksum{0x207f9777, 0x43fbce58, 0x2d7d7713, 0x646b28dc}),
};

}  // namespace zub
