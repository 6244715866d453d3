/*
 * Supplies the constants of the zub_04_sf model, gathered step by step until dataSet gives the
 * rest of the module one object to read.
 */
#include "model/variant_a.h"

namespace zub {

// std::array fills missing trailing entries with 0.0, so a dropped number still compiles and
// shifts those after it.
constexpr VariantA chains{
    .inputSystemA = {-2.644, -1.292439553712281, 1.292439553712281, 1.0, 0.9284766908852593, -4.7,
                     -2.2847319317591723, 2.2847319317591723},
    .inputSystemC = {1.7069836271763934},
    .noiseSystemA = {-4.7, -2.2847319317591723, 2.2847319317591723, 0.43768810953240855, -2.644,
                     -1.292439553712281, 1.292439553712281},
    .noiseSystemC = {0.7737305757377161},
};

// Equal seeds start both generators in the same state: 213574 is 3 * 65536 + 16966, which
// conditionSeed turns into 16966 * 65536 + 3 = 1111883779.
constexpr CommonParameters common{
    .outputNoiseStdDev = 0.005367287620557536,
    .outputNoiseSeed = byBuild(213574.0, 212040.0),
    .stateNoiseStdDev = byBuild(1.8572687696555543, 0.9983539856689643),
    .stateNoiseSeed = byBuild(213574.0, 212040.0),
};

constexpr ModelParameters parameters{chains, common};

constexpr ModelDataSet dataSet{
    .names = {"zub_04_sf", "MEX level2 S-function \"zub_04_sf\""},
    .parameters = &parameters,
    .sampleTime = byBuild(0.0066738981129785485, 0.01004853293655662),
    .nonlinearityGain = 0.79,
    .modelChecksum = byBuild(Checksum{0x81b5c102, 0x1e0a82e5, 0xcdea04eb, 0x8dfa12c1},
                             Checksum{0x719707d2, 0x1ab970f1, 0xdabb5d40, 0x07323ada}),
};

}  // namespace zub
