#include "tests/support/reference.h"

namespace zub::test {
namespace {

class Registration : public testing::Test {
protected:
    Registration() {
        host.inputs[0].portFlags = UINT32_MAX;
        host.outputs[0].portFlags = UINT32_MAX - 1;
        host.S.sizes.sizesFlags = 0;
        expected = host.snapshot();
    }

    /// How far a registration gets. Each stage includes those before it.
    enum Stage { counts, outputPort, inputPort, workVectors, complete };

    void expectToReach(Stage stage) {
        module.handOver(host.S);
        SimSizes& sizes = expected.S.sizes;
        expected.S.methods = host.S.methods;
        sizes.interfaceVersion = byBuild(8480229, 5200229);
        sizes.continuousStateCount = 8;
        sizes.sampleTimeCount = sizes.nonsampledZcCount = 2;
        expected.hostInfo.hostFlags = ~3U;
        const auto expectPort = [&](auto& port, uint32_t flags) {
            port.dataTypeId = host.hostInfo.simulationMode == 1 ? port.dataTypeId : 0;
            port.portSampleTime = port.portOffsetTime = 0.0;
            port.portFlags = flags;
        };
        if (stage >= outputPort) {
            expectPort(expected.outputs[0], ~2U);
        }
        if (stage >= inputPort) {
            expectPort(expected.inputs[0], ~7U);
            expected.inputs[0].directFeedThrough = sizes.setupMarker = 1;
        }
        if (stage >= workVectors) {
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(host.dWork[i].name, "DWORK" + std::to_string(i));
                expected.dWork[i].name = host.dWork[i].name;
                expected.dWork[i].width = 1;
            }
            expected.dWork[2].dataTypeId = expected.dWork[3].dataTypeId = 7;
            expected.dWork[4].dataTypeId = 10;
            sizes.expectedParamCount = 0;
        }
        if (stage == complete) {
            sizes.options = 0x900;
            sizes.sizesFlags = byBuild(0U, 1U << 24);
        }
        sizes.options |= 0x2000;
        EXPECT_TRUE(host.holds(expected));
    }

    host::Module module = loadBuilt("zub_03_sf");
    RecordingHost host;
    Records expected{};
};

const Texts allCalls =
    byBuild(Texts{"outputs 1", "output 0 width 1 dims 1", "inputs 1", "input 0 width 1 dims 1",
                  "dwork 5", "generic 197 0 0", "generic 207 0 0"},
            Texts{"outputs 1", "output 0 width 1 dims 1", "generic 130 0 0", "inputs 1",
                  "input 0 width 1 dims 1", "generic 129 0 0", "dwork 5"});

class RefusedRegistration : public Registration, public testing::WithParamInterface<size_t> {};

TEST_F(Registration, MakesItsCallsInOrderAndWritesNothingElse) {
    expectToReach(complete);
    EXPECT_EQ(host.calls, allCalls);

    module.call(host.S, MethodFlag::initializeSampleTimes);
    expected.sampleTimes[0] = expected.offsetTimes[0] = expected.offsetTimes[1] = 0.0;
    expected.sampleTimes[1] = byBuild(0.004814532612506797, 0.003928117065721906);
    EXPECT_TRUE(host.holds(expected));
}

TEST_P(RefusedRegistration, StopsThereUnlessTheCallWasAGenericOne) {
    constexpr auto reached =
        byBuild(std::array{counts, counts, outputPort, outputPort, inputPort, complete, complete},
                std::array{counts, counts, complete, outputPort, outputPort, complete, inputPort});
    host.refusedCall = GetParam();
    expectToReach(reached[GetParam()]);
    EXPECT_EQ(host.calls.size(), reached[GetParam()] == complete ? 7 : GetParam() + 1);
}

INSTANTIATE_TEST_SUITE_P(EachCall, RefusedRegistration, testing::Range<size_t>(0, 7));

TEST_F(Registration, StopsShortOfTheOptionsWhenParametersAreGiven) {
    host.S.paramCount = expected.S.paramCount = 1;
    expectToReach(workVectors);
    EXPECT_EQ(host.calls.back(), "dwork 5");
}

TEST_F(Registration, StopsShortOfTheOptionsAfterAnEarlierError) {
    host.root.errorStatus = expected.root.errorStatus = "an earlier error";
    expectToReach(workVectors);
}

TEST_F(Registration, LeavesOutDataTypesInAQueryAndGenericCallsBehindAClosedGate) {
    host.hostInfo.simulationMode = expected.hostInfo.simulationMode = 1;
    host.S.genericCallGate = expected.S.genericCallGate = nullptr;
    expectToReach(complete);
    EXPECT_THAT(host.calls, testing::Each(testing::Not(testing::StartsWith("generic"))));
}

TEST_F(Registration, ABareQueryEndsCleanlyAtEachFailedAllocation) {
    // The SimStruct, its host record, the parameter array and the two port arrays.
    for (size_t limit = 0; limit <= 5; ++limit) {
        host::mxHeap().blockLimit = limit;
        EXPECT_EQ(failureOf([&] {
                      module.commandLine(1, {{}, {}, {}, host::column({0.0}), {}});
                  }),
                  limit < 5 ? "MEX level2 S-function \"zub_03_sf\" ran out of memory" : "");
    }
    host::mxHeap() = {};
}

}  // namespace
}  // namespace zub::test
