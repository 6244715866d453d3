/*
 * Offers the rest of the module the zub_14_sf constants through dataSet.
 */
#include "model/variant_a.h"

namespace zub {

// noiseSystemA starts with the -2.24 triple that ends inputSystemA, then has 0.582776, then the
// -2.06 triple. An entry's position decides its place in the matrix, so the numbers must not be
// sorted or regrouped.
constexpr VariantA chains{
    .inputSystemA = {-2.06, -1.021763181955584, 1.0217631819555841, 1.0, 2.3488808780588135, -2.24,
                     -1.7159254063041318, 1.7159254063041323},
    .inputSystemC = {2.2728260713850403},
    .noiseSystemA = {-2.24, -1.7159254063041318, 1.7159254063041323, 0.582775915739754, -2.06,
                     -1.021763181955584, 1.0217631819555841},
    .noiseSystemC = {0.978700365857839},
};

constexpr CommonParameters common{
    .outputNoiseStdDev = 0.03044938609353114,
    .outputNoiseSeed = byBuild(206837.0, 204742.0),
    .stateNoiseStdDev = byBuild(6.16169466191273, 3.631239551699375),
    .stateNoiseSeed = byBuild(206837.0, 204742.0),
};

constexpr ModelParameters parameters{chains, common};

// mdlStart copies modelChecksum to the host's sizes once the allocations have succeeded.
constexpr ModelDataSet dataSet{
    .names = {"zub_14_sf", "MEX level2 S-function \"zub_14_sf\""},
    .parameters = &parameters,
    .sampleTime = byBuild(0.008043650127432661, 0.007770865470937119),
    .nonlinearityGain = 0.92,
    .modelChecksum = byBuild(Checksum{0xa90cf556, 0xdfc6d3ee, 0x245e11d0, 0xc5e01064},
                             Checksum{0x272f79da, 0x9377776b, 0x3438a126, 0xbfea960b}),
};

}  // namespace zub
