/*
 * Specifies zub_16_sf through its constants; the C entry of the input chain is negative.
 */
#include "model/variant_c.h"

namespace zub {

// Only the second entry tells the two A arrays apart, about 7 against 1.
constexpr VariantC chains{
    .inputSystemA = {-9.4, 6.999999999999998, -34.16, -16.30705368851161, 16.30705368851161},
    .inputSystemC = {-3.4647583235593626},
    .noiseSystemA = {-9.4, 1.0, -34.16, -16.30705368851161, 16.30705368851161},
    .noiseSystemC = {0.06132315616919226},
};

constexpr CommonParameters common{
    .outputNoiseStdDev = 0.003706921934608393,
    .outputNoiseSeed = byBuild(204090.0, 206484.0),
    .stateNoiseStdDev = byBuild(301.92983710380264, 255.31343531606962),
    .stateNoiseSeed = byBuild(204090.0, 206484.0),
};

constexpr ModelParameters parameters{chains, common};

// A gain of 0.83 keeps the slope 1 - k cos(pi e) between 0.17 and 1.83, so the nonlinearity never
// turns back.
constexpr ModelDataSet dataSet{
    .names = {"zub_16_sf", "MEX level2 S-function \"zub_16_sf\""},
    .parameters = &parameters,
    .sampleTime = byBuild(0.0007701367143286591, 0.0007440190344514264),
    .nonlinearityGain = 0.83,
    .modelChecksum = byBuild(Checksum{0xb2265963, 0xc5fae9da, 0x1db620e2, 0x751b9308},
                             Checksum{0x0f16e786, 0xd97939da, 0x977107e3, 0xdede063c}),
};

}  // namespace zub
