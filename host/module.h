// A module as the host sees it: a name and mexFunction. Failures are thrown as std::runtime_error.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/libmex.h"
#include "host/libmx.h"
#include "sfunction/protocol.h"

namespace zub::host {

/// The second argument of a command-line call that hands this SimStruct over.
mxArray handOverArgument(SimStruct& S);

class Module {
public:
    /// Loads a built module, which stays loaded for as long as the result or a copy of it lives.
    static Module load(const std::string& file);

    /// A module whose code is already in this program.
    Module(std::string name, MexFunction entry);

    /// The file's name without its folder and extension.
    const std::string& name() const { return name_; }
    MexFunction entryPoint() const { return entry_; }

    /// Command-line calls. Each returns the sizes vector or throws the module's error text, and
    /// first reclaims what earlier calls left in the MxHeap.
    std::vector<double> querySizes() const;
    std::vector<double> handOver(SimStruct& S) const;
    std::vector<double> commandLine(int nlhs, const std::vector<mxArray>& arguments) const;

    /// A method call. It allocates nothing, and leaves the error status for the caller to check.
    void call(SimStruct& S, MethodFlag flag);

private:
    std::string name_;
    MexFunction entry_;
    std::shared_ptr<void> library_;
    mxArray flag_ = column({0.0});
};

}  // namespace zub::host
