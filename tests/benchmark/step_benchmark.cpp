// Times a minor-step outputs call plus a derivatives call through model 03's mexFunction, beside
// the same work in floor.cpp. The two take turns and the best round of each counts, so that a busy
// machine disturbs both alike.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "tests/support/reference.h"

namespace {

using namespace zub;

// Calls the entry just as the host does, with nlhs negative and the SimStruct in plhs[1], and
// returns the mean time of one pair of calls.
double nanosecondsPerStep(host::MexFunction entry, test::Instance& block) {
    constexpr int steps = 20'000;
    const mxArray outputsFlag = host::column({double(MethodFlag::outputs)});
    const mxArray derivativesFlag = host::column({double(MethodFlag::derivatives)});
    mxArray* plhs[] = {nullptr, reinterpret_cast<mxArray*>(&block.S)};
    const mxArray* outputs[] = {nullptr, nullptr, nullptr, &outputsFlag};
    const mxArray* derivatives[] = {nullptr, nullptr, nullptr, &derivativesFlag};

    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) {
        // Sweeps the input evenly through the range 0 to 2, from 0.00005 to 1.99995, without
        // touching either end.
        block.u = (i + 0.5) * (2.0 / steps);
        // Outputs must come first: it stores the signal that derivatives then reads.
        entry(-1, plhs, 4, outputs);
        entry(-1, plhs, 4, derivatives);
    }
    const auto elapsed = std::chrono::steady_clock::now() - begin;
    return std::chrono::duration<double, std::nano>(elapsed).count() / steps;
}

}  // namespace

int main() {
    const host::Module floor = host::Module::load(ZUB_FLOOR);
    test::Instance block("zub_03_sf");
    std::fill_n(block.x, 8, 0.25);
    block.u = 1.0;
    // The floor reads signals[0] and signals[2] but never writes them, so the module has to run on
    // this instance before it.
    block.call(MethodFlag::outputs);
    block.hostInfo.simTimeStep = 0;

    double moduleTime = INFINITY;
    double floorTime = INFINITY;
    for (int round = 0; round < 500; ++round) {
        moduleTime = std::min(moduleTime, nanosecondsPerStep(block.module.entryPoint(), block));
        const test::Records afterModule = block.snapshot();
        // Cleared so that the floor must produce the numbers itself; otherwise the module's
        // results would still be there and the comparison would prove nothing.
        block.y[0] = 0.0;
        std::fill_n(block.dx, 8, 0.0);
        floorTime = std::min(floorTime, nanosecondsPerStep(floor.entryPoint(), block));
        if (!block.holds(afterModule)) {
            std::fputs("The floor does not give the module's numbers.\n", stderr);
            return 1;
        }
    }
    std::printf("%d-bit: module %.1f ns, floor %.1f ns, ratio %.2f\n", byBuild(64, 32), moduleTime,
                floorTime, moduleTime / floorTime);
}
