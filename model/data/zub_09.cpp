/*
 * Carries the constants of zub_09_sf, a model with large A entries and a noise period near a
 * hundred-thousandth of a second.
 */
#include "model/variant_b.h"

namespace zub {

constexpr VariantB chains{
    .inputSystemA = {-795.0, 1.0, -2321.0, -1159.4438321885198, 1159.4438321885195},
    .inputSystemC = {4284.508539429003},
    .noiseSystemA = {-795.0, 1.0, -2321.0, -1159.4438321885198, 1159.4438321885195},
    .noiseSystemC = {0.0008624824870666138},
};

constexpr CommonParameters common{
    .outputNoiseStdDev = 4.6481931835784564e-05,
    .outputNoiseSeed = byBuild(213585.0, 204215.0),
    .stateNoiseStdDev = byBuild(2763077.905534949, 2287458.0431658733),
    .stateNoiseSeed = byBuild(213585.0, 204215.0),
};

constexpr ModelParameters parameters{chains, common};

// mdlInitializeSampleTimes passes sampleTime to the host with offset 0; 1.13794e-05 s makes about
// 87,900 noise hits in a simulated second, so a shorter period means more work.
constexpr ModelDataSet dataSet{
    .names = {"zub_09_sf", "MEX level2 S-function \"zub_09_sf\""},
    .parameters = &parameters,
    .sampleTime = byBuild(1.1379405631694548e-05, 1.0263407225766005e-05),
    .nonlinearityGain = 0.79,
    .modelChecksum = byBuild(Checksum{0x4963d57b, 0xc8ffee00, 0xa5e73383, 0x08b3ca92},
                             Checksum{0x8478041c, 0x3226fd00, 0x070e681b, 0xaef2b54e}),
};

}  // namespace zub
