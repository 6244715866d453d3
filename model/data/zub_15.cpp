/*
 * Records the constants of zub_15_sf and links them from chains and common up to dataSet.
 */
#include "model/variant_a.h"

namespace zub {

constexpr VariantA chains{
    .inputSystemA = {-3.06, -1.39427400463467, 1.3942740046346702, 1.0, 4.590202484393975, -2.24,
                     -1.7159254063041318, 1.7159254063041323},
    .inputSystemC = {2.2728260713850403},
    .noiseSystemA = {-2.24, -1.7159254063041318, 1.7159254063041323, 0.582775915739754, -3.06,
                     -1.39427400463467, 1.3942740046346702},
    .noiseSystemC = {0.7172191381865586},
};

// The first seeds differ by 1, and conditionSeed moves the low bits up by 16, so the starting
// states lie 65536 apart: 660406275 for 206685 and 660471811 for 206686. The second seeds are
// equal and give equal streams of deviates.
constexpr CommonParameters common{
    .outputNoiseStdDev = 0.043606528232711265,
    .outputNoiseSeed = byBuild(206685.0, 206107.0),
    .stateNoiseStdDev = byBuild(10.921987125255582, 11.953944664051997),
    .stateNoiseSeed = byBuild(206686.0, 206107.0),
};

constexpr ModelParameters parameters{chains, common};

constexpr ModelDataSet dataSet{
    .names = {"zub_15_sf", "MEX level2 S-function \"zub_15_sf\""},
    .parameters = &parameters,
    .sampleTime = byBuild(0.007344202290264604, 0.009066009716093304),
    .nonlinearityGain = 0.87,
    .modelChecksum = byBuild(Checksum{0x820e479f, 0xf1f7e55d, 0xc0afee03, 0xdf987de3},
                             Checksum{0xde21dd21, 0x8d7dc12f, 0x4313c892, 0x3e2b4b9f}),
};

}  // namespace zub
