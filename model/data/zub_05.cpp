/*
 * Defines the data behind zub_05_sf, with dataSet as the object that other files reach.
 */
#include "model/variant_a.h"

namespace zub {

// The triples that begin with -0.107 and -0.81 occur in both chains, in opposite order.
constexpr VariantA chains{
    .inputSystemA = {-0.107, -0.05264978632435273, 0.05264978632435273, 1.0, 17.28402076304509,
                     -0.8099999999999999, -0.2664582518894846, 0.2664582518894845},
    .inputSystemC = {0.01463643918829563},
    .noiseSystemA = {-0.8099999999999999, -0.2664582518894846, 0.2664582518894845,
                     3.752933125204008, -0.107, -0.05264978632435273, 0.05264978632435273},
    .noiseSystemC = {18.993429409939658},
};

constexpr CommonParameters common{
    .outputNoiseStdDev = 0.18032437046521518,
    .outputNoiseSeed = byBuild(216309.0, 215701.0),
    .stateNoiseStdDev = byBuild(0.0007485146795552933, 0.0005150409910496319),
    .stateNoiseSeed = byBuild(216309.0, 215701.0),
};

constexpr ModelParameters parameters{chains, common};

// In e - k sin(pi e) / pi the slope is 1 - k cos(pi e), so a gain of 0.86 gives 0.14 at e = 0 and
// 1.86 at e = 1.
constexpr ModelDataSet dataSet{
    .names = {"zub_05_sf", "MEX level2 S-function \"zub_05_sf\""},
    .parameters = &parameters,
    .sampleTime = byBuild(0.18152336726504353, 0.23842428149466163),
    .nonlinearityGain = 0.86,
    .modelChecksum = byBuild(Checksum{0x102d24bb, 0xa1befb89, 0xba880ab6, 0x468ed217},
                             Checksum{0x49990123, 0x2b328393, 0x20af1d10, 0x15354a7a}),
};

}  // namespace zub
