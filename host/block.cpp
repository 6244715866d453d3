#include "host/block.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace zub::host {
namespace {

constexpr int32_t minorTimeStep = 0;

/// Gives the array `count` zeroed elements, none for a negative count, and returns their address.
template <class T>
T* sized(std::vector<T>& array, int32_t count) {
    array.assign(static_cast<size_t>(std::max(count, 0)), T{});
    return array.data();
}

template <class Port>
int32_t acceptWidth(std::vector<Port>& ports, int32_t port, const PortDimsInfo* dims) {
    if (static_cast<size_t>(port) >= ports.size()) {
        return 0;
    }
    ports[static_cast<size_t>(port)].width = dims->width;
    return 1;
}

template <class Port>
bool isOneScalar(const std::vector<Port>& ports) {
    return ports.size() == 1 && ports[0].width == 1 && ports[0].dataTypeId == doubleTypeId;
}

/// The registration argument is the host's to choose, and also serves the functions that lack one.
Block& blockOf(SimStruct* S) { return *static_cast<Block*>(S->regNumInputPortsArg); }

}  // namespace

Block::Block(Module module) : module_(std::move(module)) {
    S_.modelName = S_.path = module_.name().c_str();
    S_.root = &S_;
    S_.hostInfo = &hostInfo_;
    hostInfo_.variableStepSolver = 1;
    offerRegistration();

    module_.handOver(S_);
    checkStatus();
    if (!isOneScalar(inputs_) || !isOneScalar(outputs_)) {
        throw std::runtime_error(module_.name() + " must have one scalar input and output");
    }
    attachStorage();
    call(MethodFlag::initializeSampleTimes);
    findDiscreteRate();
}

Block::~Block() {
    if (started_) {
        module_.call(S_, MethodFlag::terminate);  // Unchecked: an error is already on its way.
    }
}

void Block::offerRegistration() {
    S_.regNumInputPortsArg = S_.regNumOutputPortsArg = this;
    S_.regNumInputPortsFcn = [](void* arg, int32_t count) {
        auto& block = *static_cast<Block*>(arg);
        block.S_.inputs = sized(block.inputs_, count);
        block.S_.sizes.inputPortCount = count;
        return 1;
    };
    S_.regNumOutputPortsFcn = [](void* arg, int32_t count) {
        auto& block = *static_cast<Block*>(arg);
        block.S_.outputs = sized(block.outputs_, count);
        block.S_.sizes.outputPortCount = count;
        return 1;
    };
    S_.setDWorkCountFcn = [](SimStruct* S, int32_t count) {
        S->dWork = sized(blockOf(S).dWork_, count);
        return 1;
    };
    hostInfo_.setInputPortDimsFcn = [](SimStruct* S, int32_t port, const PortDimsInfo* dims) {
        return acceptWidth(blockOf(S).inputs_, port, dims);
    };
    hostInfo_.setOutputPortDimsFcn = [](SimStruct* S, int32_t port, const PortDimsInfo* dims) {
        return acceptWidth(blockOf(S).outputs_, port, dims);
    };
}

void Block::attachStorage() {
    const SimSizes& sizes = S_.sizes;
    inputs_[0].signalPtrs = &inputElement_;
    outputs_[0].signal = &y_;
    S_.continuousStates = sized(x_, sizes.continuousStateCount);
    S_.stateDerivatives = sized(dx_, sizes.continuousStateCount);
    zcInfo_.nonsampledZcSignals = sized(zeroCrossings_, sizes.nonsampledZcCount);
    hostInfo_.zcInfo = &zcInfo_;

    // Each rate is a task of its own.
    S_.sampleTimes = sized(sampleTimes_, sizes.sampleTimeCount);
    S_.offsetTimes = sized(offsetTimes_, sizes.sampleTimeCount);
    S_.sampleTimeTaskIds = sized(taskIds_, sizes.sampleTimeCount);
    hostInfo_.sampleHits = sized(sampleHits_, sizes.sampleTimeCount);
    std::iota(taskIds_.begin(), taskIds_.end(), 0);

    // No element type is wider than a double.
    workStorage_.resize(dWork_.size());
    for (size_t i = 0; i < dWork_.size(); ++i) {
        dWork_[i].array = sized(workStorage_[i], dWork_[i].width);
    }
}

void Block::findDiscreteRate() {
    const auto nonZero = [](double time) { return time != 0.0; };
    if (std::ranges::count_if(sampleTimes_, nonZero) == 1 &&
        std::ranges::none_of(offsetTimes_, nonZero)) {
        period_ = *std::ranges::find_if(sampleTimes_, nonZero);
    }
    if (!std::isfinite(period_) || period_ <= 0.0) {
        throw std::runtime_error(module_.name() + " must have one discrete rate, without offset");
    }
}

Vector Block::start() {
    started_ = true;  // Even a failed start may have taken something.
    call(MethodFlag::start);
    call(MethodFlag::initializeConditions);
    return x_;
}

void Block::terminate() {
    started_ = false;
    call(MethodFlag::terminate);
}

double Block::majorStep(const Vector& x, double u, bool isHit) {
    outputs(x, u, majorTimeStep, isHit);
    call(MethodFlag::update);
    return y_;
}

void Block::minorStep(const Vector& x, double u) { outputs(x, u, minorTimeStep, false); }

const Vector& Block::derivatives() {
    call(MethodFlag::derivatives);
    return dx_;
}

const Vector& Block::zeroCrossings() {
    call(MethodFlag::zeroCrossings);
    return zeroCrossings_;
}

bool Block::takeResetRequest() { return std::exchange(hostInfo_.solverNeedsReset, 0) != 0; }

void Block::outputs(const Vector& x, double u, int32_t timeStep, bool isHit) {
    std::ranges::copy(x, x_.begin());
    u_ = u;
    hostInfo_.simTimeStep = timeStep;
    for (size_t task = 0; task < sampleHits_.size(); ++task) {
        sampleHits_[task] = isHit || sampleTimes_[task] == 0.0;
    }
    call(MethodFlag::outputs);
}

void Block::call(MethodFlag flag) {
    module_.call(S_, flag);
    checkStatus();
}

void Block::checkStatus() const {
    if (S_.errorStatus != nullptr) {
        throw std::runtime_error(S_.errorStatus);
    }
    if (hostInfo_.fatalErrorShown != 0) {
        const auto& calls = mexTranscript().calls;
        const std::string text = calls.empty() ? "fatal error" : calls.back().at(1);
        throw std::runtime_error(text.substr(0, text.find('\n')));
    }
}

}  // namespace zub::host
