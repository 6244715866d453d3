#include "model/variant_a.h"

namespace zub {

constexpr VariantA chains{
    .inputSystemA = {-2.18, -1.069579356569675, 1.0695793565696752, 1.0, 1.9072918596172523, -6.1,
                     -2.6832815729997477, 2.6832815729997477},
    .inputSystemC = {14.534441853748634},
    .noiseSystemA = {-6.1, -2.6832815729997477, 2.6832815729997477, 0.37267799624996495, -2.18,
                     -1.069579356569675, 1.0695793565696752},
    .noiseSystemC = {0.934946990008457},
};

constexpr CommonParameters common{
    .outputNoiseStdDev = 0.09659090909090914,
    .outputNoiseSeed = byBuild(213327.0, 211810.0),
    .stateNoiseStdDev = byBuild(12.4033472315004, 54.26075257635533),
    .stateNoiseSeed = byBuild(213327.0, 211810.0),
};

constexpr ModelParameters parameters{chains, common};

constexpr ModelDataSet dataSet{
    .names = {"zub_02_sf", "MEX level2 S-function \"zub_02_sf\""},
    .parameters = &parameters,
    .sampleTime = byBuild(0.008796901644382878, 0.007947476049822053),
    .nonlinearityGain = 0.87,
    .modelChecksum = byBuild(Checksum{0x592fa0cf, 0xf58fe427, 0x58f695ca, 0x4be92e35},
                             Checksum{0x76b83c62, 0xeecc56b2, 0x06c6edba, 0xf3c8c73e}),
};

}  // namespace zub
