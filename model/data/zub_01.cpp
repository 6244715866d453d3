#include "model/variant_a.h"

namespace zub {

constexpr VariantA chains{
    .inputSystemA = {-0.27, -0.132664991614216, 0.132664991614216, 1.0, 1.8090680674665816, -0.24,
                     -0.3231098884280702, 0.32310988842807026},
    .inputSystemC = {0.12070196981508372},
    .noiseSystemA = {-0.24, -0.3231098884280702, 0.32310988842807026, 3.0949223029508643, -0.27,
                     -0.132664991614216, 0.132664991614216},
    .noiseSystemC = {7.53778361444409},
};

constexpr CommonParameters common{
    .outputNoiseStdDev = 0.05094043887147338,
    .outputNoiseSeed = byBuild(215824.0, 216035.0),
    .stateNoiseStdDev = byBuild(0.002352172193277662, 0.0022633042797584367),
    .stateNoiseSeed = byBuild(215824.0, 216035.0),
};

constexpr ModelParameters parameters{chains, common};

constexpr ModelDataSet dataSet{
    .names = {"zub_01_sf", "MEX level2 S-function \"zub_01_sf\""},
    .parameters = &parameters,
    .sampleTime = byBuild(0.06008892782943767, 0.0741764431316725),
    .nonlinearityGain = 0.77,
    .modelChecksum = byBuild(Checksum{0x4018d284, 0x0b12efff, 0x2d891a41, 0xd313b115},
                             Checksum{0xb8e6f1e2, 0x1d447511, 0xd5208bf3, 0xe5b653fb}),
};

}  // namespace zub
