// A second account of the sixteen models that shares no code with the first: general matrices in
// place of written-out equations, and the standard library's generator in place of our own.
#pragma once

#include <functional>
#include <random>
#include <span>

#include "tests/support/recording_host.h"

namespace zub::test {

struct ModelFacts {
    const char* name;
    char variant;
    double nonlinearityGain;
    uint64_t fingerprint;  ///< See Reference::fingerprint. Computed apart from this tree.
};

inline constexpr ModelFacts allModels[] = {
    {"zub_01_sf", 'A', 0.77, byBuild(0x8e78ad1e384d2abcULL, 0xd734df8f974023c8ULL)},
    {"zub_02_sf", 'A', 0.87, byBuild(0x5601be508ea597efULL, 0x41914b8298e5778eULL)},
    {"zub_03_sf", 'A', 0.82, byBuild(0x61dec98d1973afb1ULL, 0x38e603336a9ffcc7ULL)},
    {"zub_04_sf", 'A', 0.79, byBuild(0x0f6d05810f0269f5ULL, 0x4016d1b8d4e18020ULL)},
    {"zub_05_sf", 'A', 0.86, byBuild(0xc17350cad21572abULL, 0x69ccf9ad84d237f1ULL)},
    {"zub_06_sf", 'C', 0.84, byBuild(0xd9213618ecbe9fceULL, 0xf82807d274a57dc2ULL)},
    {"zub_07_sf", 'C', 0.91, byBuild(0x02013255400d652fULL, 0xdf24091a58972f45ULL)},
    {"zub_08_sf", 'B', 0.88, byBuild(0xe7c71a162309a1f6ULL, 0x670e8b44d85cf40eULL)},
    {"zub_09_sf", 'B', 0.79, byBuild(0xc82ae24d2e2b09aeULL, 0xe6e98dbc7db44254ULL)},
    {"zub_10_sf", 'C', 0.93, byBuild(0xf4d6d6253e36b7dcULL, 0x263086567e549f8bULL)},
    {"zub_11_sf", 'A', 0.8, byBuild(0x26e004bd02625786ULL, 0x6f14b38e25168158ULL)},
    {"zub_12_sf", 'A', 0.7, byBuild(0x75cc4679a80d902bULL, 0x3586d496ceeadd3dULL)},
    {"zub_13_sf", 'B', 0.77, byBuild(0x3cd141a13da40fdbULL, 0x7bc3515b4f26861dULL)},
    {"zub_14_sf", 'A', 0.92, byBuild(0x9a1b249c1b5b754dULL, 0xfade878e19c5b073ULL)},
    {"zub_15_sf", 'A', 0.87, byBuild(0xa3a616416a6b6c36ULL, 0x4e55c28774d3245aULL)},
    {"zub_16_sf", 'C', 0.83, byBuild(0xbbf9bd8720dd9055ULL, 0x228ed2e39042b279ULL)},
};

/// Names a test case after its model.
inline void PrintTo(const ModelFacts& facts, std::ostream* out) { *out << facts.name; }

/// The file that this preset has built.
host::Module loadBuilt(const std::string& name);

/// A built module on a recording host, from hand-over to terminate.
struct Instance : RecordingHost {
    explicit Instance(const std::string& name);
    ~Instance() { call(MethodFlag::terminate); }

    void call(MethodFlag flag) { module.call(S, flag); }

    host::Module module;
};

class ReferenceNoise {
public:
    /// The three parameters of a source: mean, standard deviation, seed.
    explicit ReferenceNoise(std::span<const double> source);
    double draw();

private:
    double mean_, stdDev_;
    std::minstd_rand0 generator_;
};

/// Takes its parameters from the built module, as a plain row of doubles.
class Reference {
public:
    explicit Reference(const ModelFacts& facts);

    /// A hash of every bit of the parameters, the sample time and the gain.
    uint64_t fingerprint() const;

    size_t stateCount() const { return rows_.size(); }
    ReferenceNoise outputNoise() const { return ReferenceNoise(std::span(parameters_).last(8)); }
    ReferenceNoise stateNoise() const { return ReferenceNoise(std::span(parameters_).last(3)); }
    double outputNoiseStdDev() const { return std::span(parameters_).last(8)[1]; }

    /// Saturation and nonlinearity.
    double chainInput(double u) const;

    /// z holds the states, then the inputs of the two chains. These two are exact to the bit.
    std::vector<double> derivatives(const std::vector<double>& z) const;
    double chainOutput(const std::vector<double>& z) const;

    /// Of the first chain.
    double steadyStateGain() const;

    /// y at the first `hitCount` noise hits, by the matrix exponential. The input is a function of
    /// time that may change at the hits and halfway between them only.
    std::vector<double> exactOutputs(const std::function<double(double)>& u, size_t hitCount) const;

private:
    struct Term {
        size_t column;
        double factor;
    };
    using Row = std::vector<Term>;

    static double sum(const Row& row, const std::vector<double>& z);
    auto systemMatrix() const;

    std::vector<double> parameters_;
    double sampleTime_;
    double gain_;
    std::vector<Row> rows_;
    Row outputRow_;
};

}  // namespace zub::test
