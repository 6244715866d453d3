// The model that the interface's own tests are linked with. Each method only notes its call.
#pragma once

#include "tests/support/recording_host.h"

namespace zub::test {

struct StubModel {
    Texts calls;
    SimStruct* lastS = nullptr;
};

inline StubModel stubModel;

class WithStubModel : public testing::Test {
protected:
    WithStubModel() {
        stubModel = {};
        host::mxHeap() = {};
    }

    host::Module module{"zub_03_sf", mexFunction};
    RecordingHost host;
};

}  // namespace zub::test
