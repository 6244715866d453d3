// The constants that make one module differ from another. model/data/ has a file for each model,
// and a module links exactly one of them.
#pragma once

#include <array>
#include <cstdint>

#include "sfunction/model.h"

namespace zub {

/// A row of doubles without gaps: the variant's ChainParameters, then CommonParameters.
/// Each variant's header defines it; other code looks inside through variant.h.
struct ModelParameters;

template <size_t Count>
constexpr std::array<double, Count> ones() {
    std::array<double, Count> entries{};
    entries.fill(1.0);
    return entries;
}

/// The matrices of the two linear chains. Only the entries that are not zero are stored, row by
/// row; a variant says how many there are, and its equations say where they stand.
template <size_t InputAEntries, size_t InputBEntries, size_t NoiseAEntries>
struct ChainParameters {
    std::array<double, InputAEntries> inputSystemA;
    std::array<double, InputBEntries> inputSystemB = ones<InputBEntries>();
    std::array<double, 1> inputSystemC;
    std::array<double, NoiseAEntries> noiseSystemA;
    std::array<double, 1> noiseSystemB = {1.0};
    std::array<double, 1> noiseSystemC;
};

/// The parameters that every variant has. Those with a default are the same in all the models.
struct CommonParameters {
    double outputNoiseMean = 0.0;
    double outputNoiseStdDev;
    double outputNoiseSeed;
    double saturationUpperLimit = 2.0;
    double saturationLowerLimit = 0.0;
    double stateNoiseMean = 0.0;
    double stateNoiseStdDev;
    double stateNoiseSeed;
};

/// Four arbitrary words by which the host tells one deliverable from another.
using Checksum = std::array<uint32_t, 4>;

struct ModelDataSet {
    ModelNames names;
    const ModelParameters* parameters;
    double sampleTime;        ///< The period of both noise sources, in seconds.
    double nonlinearityGain;  ///< k in e - k sin(pi e) / pi.
    Checksum modelChecksum;
};

/// This module's data set, shared by all its instances.
extern const ModelDataSet dataSet;

}  // namespace zub
