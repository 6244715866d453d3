/*
 * Lists the constants of zub_10_sf and ties them together by address, so that instances share one
 * copy.
 */
#include "model/variant_c.h"

namespace zub {

// noiseSystemA repeats inputSystemA but for its second entry, 1.0 in place of 4.09.
constexpr VariantC chains{
    .inputSystemA = {-1.21, 4.09, -4.699999999999999, -2.3494680248941457, 2.349468024894146},
    .inputSystemC = {0.9789450103725608},
    .noiseSystemA = {-1.21, 1.0, -4.699999999999999, -2.3494680248941457, 2.349468024894146},
    .noiseSystemC = {0.42562826537937426},
};

// The byBuild pairs have to keep one order throughout, so that the state deviation 1.197 stays
// with the period 0.009693.
constexpr CommonParameters common{
    .outputNoiseStdDev = 0.01825068870523416,
    .outputNoiseSeed = byBuild(216585.0, 209465.0),
    .stateNoiseStdDev = byBuild(1.1969825666418512, 6.020000475975088),
    .stateNoiseSeed = byBuild(216585.0, 209465.0),
};

constexpr ModelParameters parameters{chains, common};

constexpr ModelDataSet dataSet{
    .names = {"zub_10_sf", "MEX level2 S-function \"zub_10_sf\""},
    .parameters = &parameters,
    .sampleTime = byBuild(0.009693434699883407, 0.005779982581688767),
    .nonlinearityGain = 0.93,
    .modelChecksum = byBuild(Checksum{0xfef4d085, 0xbc4df135, 0xe1fc51ff, 0x9fd1affb},
                             Checksum{0xd8d21ea6, 0xca2f6054, 0x6b0faf3f, 0xeffebfca}),
};

}  // namespace zub
