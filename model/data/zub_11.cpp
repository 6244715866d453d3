/*
 * Fills in the constants of zub_11_sf, from the chain matrices up to the dataSet that mdlStart and
 * mdlInitializeSampleTimes read.
 */
#include "model/variant_a.h"

namespace zub {

// inputSystemB and noiseSystemB are not named here, so they keep their defaults of 1.0. The
// triples of -0.068 and -0.273 stand in both A arrays, in opposite order.
constexpr VariantA chains{
    .inputSystemA = {-0.068, -0.03346640106136302, 0.033466401061363026, 1.0, 9.263021722341549,
                     -0.273, -0.11502173707608487, 0.1150217370760849},
    .inputSystemC = {0.2608202654786505},
    .noiseSystemA = {-0.273, -0.11502173707608487, 0.1150217370760849, 8.69400884928835, -0.068,
                     -0.03346640106136302, 0.033466401061363026},
    .noiseSystemC = {29.880715233359837},
};

// A deviate of 0.5 becomes an output noise of 3.138.
constexpr CommonParameters common{
    .outputNoiseStdDev = 6.276320051830253,
    .outputNoiseSeed = byBuild(213786.0, 208881.0),
    .stateNoiseStdDev = byBuild(0.0019796953358044715, 0.002957051462331875),
    .stateNoiseSeed = byBuild(213786.0, 208881.0),
};

constexpr ModelParameters parameters{chains, common};

constexpr ModelDataSet dataSet{
    .names = {"zub_11_sf", "MEX level2 S-function \"zub_11_sf\""},
    .parameters = &parameters,
    .sampleTime = byBuild(0.3462266793981885, 0.3746667280630397),
    .nonlinearityGain = 0.8,
    .modelChecksum = byBuild(Checksum{0xb7176cb5, 0xb4cf3ba1, 0x8458a167, 0xdc2cf3b8},
                             Checksum{0xc9e2e560, 0x472ebfd1, 0x3e982ff5, 0x93efd776}),
};

}  // namespace zub
