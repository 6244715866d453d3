/*
 * Provides the numbers for zub_06_sf, whose two chains differ here in a single A entry and in
 * their C.
 */
#include "model/variant_c.h"

namespace zub {

// The second A entry is 0.119 for the input chain and 1.0 for the noise chain; the other four are
// equal and need the same edits.
constexpr VariantC chains{
    .inputSystemA = {-0.151, 0.11900000000000002, -0.46, -0.5503635162326805, 0.5503635162326805},
    .inputSystemC = {0.7086225530892882},
    .noiseSystemA = {-0.151, 1.0, -0.46, -0.5503635162326805, 0.5503635162326805},
    .noiseSystemC = {1.8169809053571493},
};

constexpr CommonParameters common{
    .outputNoiseStdDev = 0.023022482448909993,
    .outputNoiseSeed = byBuild(212684.0, 214415.0),
    .stateNoiseStdDev = byBuild(0.03432152270968664, 0.03239591853941023),
    .stateNoiseSeed = byBuild(212684.0, 214415.0),
};

constexpr ModelParameters parameters{chains, common};

constexpr ModelDataSet dataSet{
    .names = {"zub_06_sf", "MEX level2 S-function \"zub_06_sf\""},
    .parameters = &parameters,
    .sampleTime = byBuild(0.03578301021273673, 0.03767421150228747),
    .nonlinearityGain = 0.84,
    .modelChecksum = byBuild(Checksum{0xfe1134ba, 0xd77c7a06, 0xd4ba4e1e, 0x3fe6563d},
                             Checksum{0x47291696, 0x88b9e09a, 0xf0d42385, 0xab9af7b3}),
};

}  // namespace zub
