// One instance of a module, and every record that the host owns on its behalf. The records are
// sized from what the module registers: nothing here knows a model.
#pragma once

#include <vector>

#include "host/module.h"

namespace zub::host {

using Vector = std::vector<double>;

/// Every call into the module is checked. An error status or an error dialog is thrown as a
/// std::runtime_error with the module's text, after which the block is fit only to be destroyed.
class Block {
public:
    /// Hands the records over and asks for the sample times. The module must register one scalar
    /// input, one scalar output and one discrete rate.
    explicit Block(Module module);
    Block(const Block&) = delete;

    /// Terminates the block if a start was attempted and terminate has not been called since.
    ~Block();

    /// The period of the discrete rate.
    double period() const { return period_; }

    /// Starts a run and returns the initial states.
    Vector start();
    void terminate();

    /// Outputs and update at a point that the solver has accepted. Returns y.
    double majorStep(const Vector& x, double u, bool isHit);

    /// Outputs at a trial point, which changes nothing that the block remembers.
    void minorStep(const Vector& x, double u);

    /// At the point of the last step, major or minor. Valid until they are asked for again.
    const Vector& derivatives();
    const Vector& zeroCrossings();

    /// Whether the block has asked for a solver reset since this was last called.
    bool takeResetRequest();

private:
    void offerRegistration();
    void attachStorage();
    void findDiscreteRate();
    void outputs(const Vector& x, double u, int32_t timeStep, bool isHit);
    void call(MethodFlag flag);
    void checkStatus() const;

    Module module_;
    bool started_ = false;
    double period_ = 0.0;

    SimStruct S_{};
    SimHostInfo hostInfo_{};
    HostZcInfo zcInfo_{};
    std::vector<InputPortInfo> inputs_;
    std::vector<OutputPortInfo> outputs_;
    std::vector<DWorkInfo> dWork_;
    std::vector<Vector> workStorage_;
    Vector sampleTimes_, offsetTimes_;
    std::vector<int32_t> taskIds_, sampleHits_;
    Vector x_, dx_, zeroCrossings_;
    double u_ = 0.0;
    double y_ = 0.0;
    const double* inputElement_ = &u_;
};

}  // namespace zub::host
