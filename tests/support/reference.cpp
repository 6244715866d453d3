/*
 * Builds a linear state-space model from the parameters a loaded module exposes and evaluates it.
 * The Reference constructor runs a module just long enough to copy its parameters, spreading them
 * over sparse rows as shapesOf dictates. The derivative, gain and simulation methods all work from
 * those rows, on a vector that holds the states followed by two chain inputs. ReferenceNoise
 * supplies the random terms, and a fresh pair for each simulation makes runs repeatable.
 */
#include "tests/support/reference.h"

#include <Eigen/Dense>
#include <algorithm>
#include <bit>
#include <cmath>
#include <unsupported/Eigen/MatrixFunctions>

namespace zub::test {
namespace {

/// Where a chain's stored entries stand in its matrices.
struct ChainShape {
    size_t order;
    // The order of this list is the order in which the parameters are stored, so reordering
    // entries assigns factors to the wrong cells.
    std::vector<std::pair<size_t, size_t>> stateEntries;  ///< (row, column)
    std::vector<size_t> inputRows;
};

std::array<ChainShape, 2> shapesOf(char variant) {
    if (variant == 'A') {
        return {{{4, {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 2}}, {0}},
                 {4, {{0, 0}, {0, 1}, {1, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 2}}, {0}}}};
    }
    const ChainShape three{3, {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 1}}, {0}};
    std::array shapes{three, three};
    if (variant == 'C') {
        shapes[0].inputRows = {0, 1};
    }
    return shapes;
}

/// Enough for the models' seeds, which are whole, positive and small.
uint32_t stateFor(double seed) {
    // The low 15 bits move to the top, bit 15 stays in place and the high half moves to the
    // bottom. Seed 3 gives 196608. For 0x8000 the doubled bit overflows out of the word, leaving
    // 0x8000.
    const auto u = static_cast<uint32_t>(seed);
    const uint32_t r = u >> 16;
    const uint32_t t = u & 0x8000;
    return ((u - (r << 16) + t) << 16) + t + r;
}

}  // namespace

host::Module loadBuilt(const std::string& name) {
    return host::Module::load(ZUB_MODULE_DIR "/" + name + ZUB_MODULE_SUFFIX);
}

Instance::Instance(const std::string& name) : module(loadBuilt(name)) {
    S.modelName = module.name().c_str();
    module.handOver(S);
    call(MethodFlag::initializeSampleTimes);
    call(MethodFlag::start);
    call(MethodFlag::initializeConditions);
    EXPECT_EQ(error(), "");
}

ReferenceNoise::ReferenceNoise(std::span<const double> source)
    : mean_(source[0]), stdDev_(source[1]), generator_(stateFor(source[2])) {}

double ReferenceNoise::draw() {
    const auto symmetric = [this] {
        return 2.0 * (static_cast<double>(generator_()) * (1.0 / 2147483647.0)) - 1.0;
    };
    // The polar method: points outside the unit circle are redrawn, so one draw can consume
    // several generator pairs. Only the value from a is used. Separate statements fix which number
    // becomes a.
    double a = 0.0;
    double w = 0.0;
    do {
        a = symmetric();
        const double b = symmetric();
        w = a * a + b * b;
    } while (w > 1.0);
    return std::sqrt(-2.0 * std::log(w) / w) * a * stdDev_ + mean_;
}

Reference::Reference(const ModelFacts& facts) : gain_(facts.nonlinearityGain) {
    const Instance instance(facts.name);
    sampleTime_ = instance.sampleTimes[1];
    // The second pointer behind userData leads to the parameters. They must be copied here,
    // because the instance ends with this constructor.
    const double* first = static_cast<const double* const*>(instance.S.userData)[1];
    const double* next = first;

    const std::array<ChainShape, 2> shapes = shapesOf(facts.variant);
    rows_.resize(shapes[0].order + shapes[1].order);
    size_t base = 0;
    size_t inputColumn = rows_.size();
    for (const ChainShape& shape : shapes) {
        for (const auto& [row, column] : shape.stateEntries) {
            rows_[base + row].push_back({base + column, *next++});
        }
        for (const size_t row : shape.inputRows) {
            rows_[base + row].push_back({inputColumn, *next++});
        }
        // Advancing first makes base - 1 the last state of this chain, which alone feeds the
        // output.
        base += shape.order;
        outputRow_.push_back({base - 1, *next++});
        ++inputColumn;
    }
    // Eight values follow the chains: three for the output noise, two unused here, three for the
    // state noise. Variant B thus has 14 + 8 = 22.
    parameters_.assign(first, next + 8);
}

uint64_t Reference::fingerprint() const {
    std::vector<double> values = parameters_;
    values.insert(values.end(), {sampleTime_, gain_});
    uint64_t hash = 0;
    for (const double value : values) {
        // Unsigned wraparound is intended, and the order of the values counts.
        hash = hash * 1000003 + std::bit_cast<uint64_t>(value);
    }
    return hash;
}

double Reference::chainInput(double u) const {
    constexpr double pi = 3.141592653589793;
    const double e = std::clamp(u, 0.0, 2.0);
    return e - std::sin(e * pi) * gain_ / pi;
}

double Reference::sum(const Row& row, const std::vector<double>& z) {
    double total = -0.0;  // Adding to it changes no value, not even the sign of a zero.
    for (const Term& term : row) {
        total += term.factor * z[term.column];
    }
    return total;
}

std::vector<double> Reference::derivatives(const std::vector<double>& z) const {
    std::vector<double> dx;
    for (const Row& row : rows_) {
        dx.push_back(sum(row, z));
    }
    return dx;
}

double Reference::chainOutput(const std::vector<double>& z) const { return sum(outputRow_, z); }

/// M in z' = M z, with both inputs held constant.
auto Reference::systemMatrix() const {
    // The two extra rows stay zero, which keeps the inputs constant. The deduced return type
    // requires this definition to precede its callers.
    const auto size = std::ssize(rows_) + 2;
    Eigen::MatrixXd matrix = Eigen::MatrixXd::Zero(size, size);
    for (size_t row = 0; row < rows_.size(); ++row) {
        for (const Term& term : rows_[row]) {
            matrix(Eigen::Index(row), Eigen::Index(term.column)) = term.factor;
        }
    }
    return matrix;
}

double Reference::steadyStateGain() const {
    const Eigen::MatrixXd matrix = systemMatrix();
    const auto n = std::ssize(rows_);
    const Eigen::MatrixXd a = matrix.topLeftCorner(n, n);
    // At rest 0 = A x + b, where b is the first input's column. The second input is taken as zero.
    const Eigen::VectorXd x = a.lu().solve(-matrix.col(n).head(n));
    return chainOutput({x.begin(), x.end()});
}

std::vector<double> Reference::exactOutputs(const std::function<double(double)>& u,
                                            size_t hitCount) const {
    const Eigen::MatrixXd halfPeriod = (systemMatrix() * (sampleTime_ / 2)).exp();
    const auto n = std::ssize(rows_);
    ReferenceNoise output = outputNoise();
    ReferenceNoise state = stateNoise();

    std::vector<double> y;
    Eigen::VectorXd z = Eigen::VectorXd::Zero(n + 2);
    for (size_t hit = 0; hit < hitCount; ++hit) {
        // The output is taken before the states advance, so the first one is noise alone.
        y.push_back(chainOutput({z.begin(), z.end()}) + output.draw());
        z[n + 1] = state.draw();
        for (const double middle : {0.25, 0.75}) {
            // Sampling mid-interval avoids the edges where u may jump: hit 3 reads it at 3.25 and
            // 3.75 sample times.
            z[n] = chainInput(u((static_cast<double>(hit) + middle) * sampleTime_));
            z = halfPeriod * z;
        }
    }
    return y;
}

}  // namespace zub::test
