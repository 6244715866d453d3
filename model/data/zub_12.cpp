/*
 * Assembles the compile-time constants of zub_12_sf.
 */
#include "model/variant_a.h"

namespace zub {

constexpr VariantA chains{
    .inputSystemA = {-0.343, -0.13281566172707196, 0.13281566172707193, 1.0, 5.345755092189402,
                     -0.91, -0.4516635916254486, 0.4516635916254486},
    .inputSystemC = {0.6642111641550714},
    .noiseSystemA = {-0.91, -0.4516635916254486, 0.4516635916254486, 2.214037213850238, -0.343,
                     -0.13281566172707196, 0.13281566172707193},
    .noiseSystemC = {7.5292325242104265},
};

// Designated initializers have to follow the order of the declaration, and the saturation limits,
// not named here, stay at 2 and 0.
constexpr CommonParameters common{
    .outputNoiseStdDev = 0.5919034280378811,
    .outputNoiseSeed = byBuild(216375.0, 203871.0),
    .stateNoiseStdDev = byBuild(0.04738752891973589, 0.06378956658475816),
    .stateNoiseSeed = byBuild(216375.0, 203871.0),
};

constexpr ModelParameters parameters{chains, common};

// With a gain of 0.7, e = 0.5 gives 0.5 - 0.7 / pi = 0.277, while 0, 1 and 2 come out unchanged
// because the sine is zero there.
constexpr ModelDataSet dataSet{
    .names = {"zub_12_sf", "MEX level2 S-function \"zub_12_sf\""},
    .parameters = &parameters,
    .sampleTime = byBuild(0.11039847635321007, 0.0925103032254419),
    .nonlinearityGain = 0.7,
    .modelChecksum = byBuild(Checksum{0xdcf45b57, 0xeb1ffe2c, 0x8db6e90f, 0x28f26797},
                             Checksum{0x2109971d, 0x464baca4, 0x4e7ae3fa, 0xf4a06797}),
};

}  // namespace zub
