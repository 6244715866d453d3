/*
 * Sets out the constants of zub_08_sf, whose input and noise chains have identical A entries and
 * differ in C.
 */
#include "model/variant_b.h"

namespace zub {

constexpr VariantB chains{
    .inputSystemA = {-1.44, 1.0, -4.0, -1.9974984355438177, 1.9974984355438181},
    .inputSystemC = {3.088863495565252},
    .noiseSystemA = {-1.44, 1.0, -4.0, -1.9974984355438177, 1.9974984355438181},
    .noiseSystemC = {0.5006261743217588},
};

// Both streams start from the same seed: 211380 is 3 * 65536 + 14772, so conditionSeed returns
// 14772 * 65536 + 3 = 968097795, and only the deviations scale them apart.
constexpr CommonParameters common{
    .outputNoiseStdDev = 0.01073865218602061,
    .outputNoiseSeed = byBuild(211380.0, 204065.0),
    .stateNoiseStdDev = byBuild(1.207036542579646, 3.065914130465301),
    .stateNoiseSeed = byBuild(211380.0, 204065.0),
};

constexpr ModelParameters parameters{chains, common};

constexpr ModelDataSet dataSet{
    .names = {"zub_08_sf", "MEX level2 S-function \"zub_08_sf\""},
    .parameters = &parameters,
    .sampleTime = byBuild(0.006957665327619099, 0.005666256072558318),
    .nonlinearityGain = 0.88,
    .modelChecksum = byBuild(Checksum{0x734d052c, 0x984ac1fe, 0xddb02f26, 0xedc6dc7d},
                             Checksum{0x0b67d9ff, 0x3c95ef56, 0x30103f33, 0x32148ea8}),
};

}  // namespace zub
