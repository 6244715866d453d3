/*
 * Holds the constants of the zub_03_sf model: chains and common are joined into parameters, and
 * dataSet points to them and adds the names, noise period, gain and checksum.
 */
#include "model/variant_a.h"

namespace zub {

// Both chains use the same two triples in opposite order: -3.66 with its pair of plus and minus
// 4.3987 ends inputSystemA but opens noiseSystemA. Change both copies together.
constexpr VariantA chains{
    .inputSystemA = {-5.86, -2.473863375370596, 2.4738633753705965, 1.0, 0.3233808333817773, -3.66,
                     -4.39873845551199, 4.398738455511989},
    .inputSystemC = {3.410068625745125},
    .noiseSystemA = {-3.66, -4.39873845551199, 4.398738455511989, 0.22733790838300832, -5.86,
                     -2.473863375370596, 2.4738633753705965},
    .noiseSystemC = {0.4042260417272216},
};

constexpr CommonParameters common{
    .outputNoiseStdDev = 0.0010133828350580606,
    .outputNoiseSeed = byBuild(216512.0, 214954.0),
    .stateNoiseStdDev = byBuild(5.9429921762672375, 6.126558318251782),
    .stateNoiseSeed = byBuild(216512.0, 214956.0),
};

constexpr ModelParameters parameters{chains, common};

constexpr ModelDataSet dataSet{
    .names = {"zub_03_sf", "MEX level2 S-function \"zub_03_sf\""},
    .parameters = &parameters,
    .sampleTime = byBuild(0.004814532612506797, 0.003928117065721906),
    .nonlinearityGain = 0.82,
    .modelChecksum = byBuild(Checksum{0x2f7126c7, 0xc32656cf, 0xedfe6885, 0xd09afeb8},
                             Checksum{0x3e177a94, 0xbd0e51f4, 0x835a69ae, 0x056f09d0}),
};

}  // namespace zub
