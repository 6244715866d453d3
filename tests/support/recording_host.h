// A host for one block that notes every call it receives and shows every byte that is written.
#pragma once

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/module.h"

namespace zub::test {

using Texts = std::vector<std::string>;

/// The values with a blank between each two: how calls are noted.
template <class First, class... Rest>
std::string words(const First& first, const Rest&... rest) {
    std::ostringstream text;
    text << first;
    ((text << ' ' << rest), ...);
    return text.str();
}

/// All the host's memory that a module can reach. The arrays have room for an overrun to show.
struct Records {
    SimStruct S;
    SimHostInfo hostInfo;
    SimStruct root;
    SimHostInfo rootInfo;
    SimExtraMethods extraMethods;
    HostZcInfo zcInfo;
    InputPortInfo inputs[2];
    OutputPortInfo outputs[2];
    DWorkInfo dWork[6];
    double sampleTimes[3], offsetTimes[3];
    double u, y[2], x[9], dx[9], zeroCrossings[3];
    double outputNoise, stateNoise;
    uint32_t outputGenerator, stateGenerator;
    int32_t saturationMode;
    int32_t taskIds[2], sampleHits[3];
    const double* inputPtrs[2];
};

/// Starts as a block under a separate root, at a major step with a noise hit. Every byte that the
/// host has no need to set holds a pattern, so that a stray or missing write shows.
struct RecordingHost : Records {
    RecordingHost();
    RecordingHost(const RecordingHost&) = delete;

    static RecordingHost& of(void* simStruct);

    /// Notes a call. The answer is 1, or `refusal` if this is call number `refusedCall`, from 0.
    int32_t note(std::string call);

    Texts calls;
    size_t refusedCall = SIZE_MAX;
    int32_t refusal = 0;

    Records snapshot() const { return *this; }
    testing::AssertionResult holds(const Records& expected) const;

    /// Whether the error is reported, and nothing else has changed since the snapshot.
    testing::AssertionResult reportsOnly(const std::string& text, Records before) const;

    /// The root's error status, or an empty text.
    std::string error() const { return root.errorStatus != nullptr ? root.errorStatus : ""; }
};

/// The text with which the call ends through an exception, or an empty one if it returns.
template <class Call>
std::string failureOf(Call call) {
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

}  // namespace zub::test
