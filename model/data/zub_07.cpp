/*
 * Gives the zub_07_sf module its model constants, all fixed at compile time.
 */
#include "model/variant_c.h"

namespace zub {

constexpr VariantC chains{
    .inputSystemA = {-0.051, 0.11900000000000002, -0.126, -0.20968786326347078,
                     0.20968786326347075},
    .inputSystemC = {1.6214576976865531},
    .noiseSystemA = {-0.051, 1.0, -0.126, -0.20968786326347078, 0.20968786326347075},
    .noiseSystemC = {4.768993228489862},
};

// The means are left out and default to 0.0, so a normal deviate of 2 makes an output noise of 2 *
// 0.257757 = 0.515515.
constexpr CommonParameters common{
    .outputNoiseStdDev = 0.25775735935166466,
    .outputNoiseSeed = byBuild(215087.0, 215937.0),
    .stateNoiseStdDev = byBuild(0.007134534942608147, 0.02229702501256399),
    .stateNoiseSeed = byBuild(215087.0, 215937.0),
};

// Has static storage, so the pointer in dataSet stays valid, and mdlTerminate does not free it.
constexpr ModelParameters parameters{chains, common};

constexpr ModelDataSet dataSet{
    .names = {"zub_07_sf", "MEX level2 S-function \"zub_07_sf\""},
    .parameters = &parameters,
    .sampleTime = byBuild(0.20057695330554598, 0.09888274500484524),
    .nonlinearityGain = 0.91,
    .modelChecksum = byBuild(Checksum{0x36a9a06f, 0xf613e961, 0x67cdc596, 0x8c3ccc34},
                             Checksum{0xa7b2e5d3, 0xaaafa7f7, 0x277fe3ac, 0xc0c14aac}),
};

}  // namespace zub
