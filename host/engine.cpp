#include "host/engine.h"

#include <algorithm>
#include <boost/numeric/odeint/stepper/controlled_runge_kutta.hpp>
#include <boost/numeric/odeint/stepper/runge_kutta_dopri5.hpp>
#include <cmath>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace zub::host {
namespace {

namespace odeint = boost::numeric::odeint;
using Stepper = odeint::controlled_runge_kutta<odeint::runge_kutta_dopri5<Vector>>;

// The period is the only scale that a block shows, and a state is about what its input adds up to
// over some periods. So all that is absolute below is a multiple of the period.
constexpr double relativeTolerance = 1e-12;
constexpr double absoluteTolerancePerPeriod = 1e-12;
constexpr double crossingResolutionPerPeriod = 1e-12;

/// Rejected and accepted together. The models need a handful; a run that needs this many is stuck.
constexpr int maxAttemptsPerPeriod = 10'000;

bool sameSigns(const Vector& a, const Vector& b) {
    return std::ranges::equal(a, b, [](double p, double q) { return (p <=> 0.0) == (q <=> 0.0); });
}

/// The states and their derivatives at one time.
struct Point {
    double t = 0.0;
    Vector x, dx;
};

class Solver {
public:
    /// Starts the block.
    Solver(Block& block, const Input& input)
        : block_(block),
          input_(input),
          stepper_(Stepper::error_checker_type(absoluteTolerancePerPeriod * block.period(),
                                               relativeTolerance)),
          stepSize_(block.period()) {
        now_.x = block.start();
        now_.dx = now_.x;
        next_ = now_;
    }

    /// Integrates up to exactly this time, and takes the major step of a hit there.
    Sample hitAt(double time) {
        for (int attempts = 0; now_.t < time; ++attempts) {
            if (attempts == maxAttemptsPerPeriod) {
                fail("the solver cannot get past");
            }
            if (tryStepToward(time) && now_.t < time) {
                majorStep(false);
            }
        }
        return majorStep(true);
    }

private:
    Sample majorStep(bool isHit) {
        if (!std::ranges::all_of(now_.x, [](double x) { return std::isfinite(x); })) {
            fail("a state is not finite at");
        }
        const double u = input_(now_.t);
        const double y = block_.majorStep(now_.x, u, isHit);
        signals_ = block_.zeroCrossings();
        if (block_.takeResetRequest()) {
            derivativesStale_ = true;
        }
        return {now_.t, u, y};
    }

    /// False if the step was too long; the next attempt will be shorter.
    bool tryStepToward(double limit) {
        const auto system = [this](const Vector& x, Vector& dx, double t) {
            block_.minorStep(x, input_(t));
            dx = block_.derivatives();
        };
        // Dormand-Prince begins a step with the derivatives that ended the last.
        if (derivativesStale_) {
            system(now_.x, now_.dx, now_.t);
            derivativesStale_ = false;
        }

        const bool reachesLimit = stepSize_ >= limit - now_.t;
        double dt = reachesLimit ? limit - now_.t : stepSize_;
        next_.t = now_.t;
        if (stepper_.try_step(system, now_.x, now_.dx, next_.t, next_.x, next_.dx, dt) ==
            odeint::fail) {
            stepSize_ = dt;
            return false;
        }
        // A step that was cut short at the limit is no reason for shorter ones after it.
        stepSize_ = reachesLimit ? std::max(stepSize_, dt) : dt;
        next_.t = reachesLimit ? limit : std::min(next_.t, limit);

        if (hasCrossed(next_.x, next_.t)) {
            shortenToCrossing();
            derivativesStale_ = true;  // The major step may change the block's equations.
        }
        std::swap(now_, next_);
        return true;
    }

    /// Whether a zero-crossing signal has another sign here than at the last major step.
    /// Zero counts as a sign of its own.
    bool hasCrossed(const Vector& x, double t) {
        block_.minorStep(x, input_(t));
        return !sameSigns(block_.zeroCrossings(), signals_);
    }

    /// Moves the end of the step back to just past the crossing, by bisection on its interpolant.
    void shortenToCrossing() {
        const Point end = next_;
        Vector x = end.x;
        double before = now_.t;
        while (next_.t - before > crossingResolutionPerPeriod * block_.period()) {
            const double t = std::midpoint(before, next_.t);
            if (t == before || t == next_.t) {
                return;  // Late in a run, time itself has no finer steps.
            }
            stepper_.stepper().calc_state(t, x, now_.x, now_.dx, now_.t, end.x, end.dx, end.t);
            if (hasCrossed(x, t)) {
                next_.t = t;
                next_.x = x;
            } else {
                before = t;
            }
        }
    }

    [[noreturn]] void fail(const char* what) const {
        std::ostringstream text;
        text << what << " time " << now_.t;
        throw std::runtime_error(text.str());
    }

    Block& block_;
    const Input& input_;
    Stepper stepper_;
    double stepSize_;
    Point now_, next_;
    bool derivativesStale_ = true;
    Vector signals_;  ///< The zero-crossing signals at the last major step.
};

}  // namespace

void simulate(Block& block, const Input& input, double stopTime, const SampleSink& sink) {
    Solver solver(block, input);
    // A product for each hit: a running sum would drift.
    const auto timeOf = [&](int64_t hit) { return static_cast<double>(hit) * block.period(); };
    for (int64_t hit = 0; timeOf(hit) <= stopTime; ++hit) {
        sink(solver.hitAt(timeOf(hit)));
    }
    block.terminate();
}

}  // namespace zub::host
