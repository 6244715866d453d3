#include "sfunction/command_line.h"

#include <cmath>
#include <cstring>

#include "sfunction/model.h"
#include "tests/sfunction/stub_model.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace zub::test {
namespace {

using host::column;
using CommandLine = WithStubModel;

const mxArray zero = column({0.0});
const std::string label = "MEX level2 S-function \"zub_03_sf\"";

template <class Field>
mxArray with(mxArray array, Field mxArray::*field, std::type_identity_t<Field> value) {
    array.*field = value;
    return array;
}

TEST_F(CommandLine, RefusesBadArgumentsBeforeTouchingAnything) {
    const Records before = host.snapshot();
    const mxArray handOver = host::handOverArgument(host.S);
    const auto failure = [&](int nlhs, const std::vector<mxArray>& arguments) {
        return failureOf([&] { module.commandLine(nlhs, arguments); });
    };

    EXPECT_EQ(failure(2, {{}, handOver, {}}),
              label + " must be called with at least 4 right hand arguments");
    EXPECT_EQ(failure(2, {{}, handOver, {}, {}}),
              label + " called with too many left hand arguments");
    for (const mxArray& flag :
         {mxArray{}, column({0.0, 0.0}), with(zero, &mxArray::columns, 2),
          with(zero, &mxArray::complex, true), column<uint8_t>({0}, mxClassID::logical),
          column({0.5}), column({1e10}), column<double>({NAN})}) {
        EXPECT_EQ(failure(1, {{}, handOver, {}, flag}),
                  "The 4th right hand argument, FLAG, passed to " + label + " must be an integer");
    }
    for (const mxArray& flag : {column({3.0}), column({104.0}), column({-0x1p31}),
                                column<int8_t>({-1}, mxClassID::int8)}) {
        EXPECT_EQ(failure(0, {{}, handOver, {}, flag}), "Invalid flag passed to " + label);
    }
    EXPECT_TRUE(host.holds(before));
    EXPECT_EQ(stubModel.calls, Texts{});
}

TEST_F(CommandLine, TakesAFlagOfAnyNumericClassByItsValue) {
    for (const mxArray& flag : {column({-0.0}), column<int8_t>({0}, mxClassID::int8),
                                column<float>({0}, mxClassID::float32),
                                mxArray{.rows = 1, .columns = 1, .sparse = true}}) {
        EXPECT_EQ(module.commandLine(0, {{}, {}, {}, flag}).size(), byBuild(40U, 38U));
    }
}

TEST_F(CommandLine, HandOverInstallsTheMethodsAndReturnsTheHostsSizes) {
    Records expected = host.snapshot();
    SimMethods& slots = expected.S.methods;
    slots.mdlInitializeSizes = mdlInitializeSizes;
    slots.mdlInitializeSampleTimes = mdlInitializeSampleTimes;
    slots.mdlInitializeConditions = mdlInitializeConditions;
    slots.mdlStart = mdlStart;
    slots.mdlGetTimeOfNextVarHit = mdlGetTimeOfNextVarHit;
    slots.mdlOutputs = mdlOutputs;
    slots.mdlUpdate = mdlUpdate;
    slots.mdlDerivatives = mdlDerivatives;
    slots.mdlZeroCrossings = mdlZeroCrossings;
    slots.mdlTerminate = mdlTerminate;
    expected.S.sizes.interfaceVersion = byBuild(8480229, 5200229);
    host.S.sizes.options = 0x8000'0001;
    expected.S.sizes.options = 0x8000'2001;

    std::vector<double> rows(byBuild(40, 38), -1515870811);  // The pattern, read as signed.
    rows[2] = rows[3] = 1;
    rows[15] = rows[16] = rows[17] = rows[18] = 0xA5A5'A5A5;
    rows[19] = byBuild(8480229, 5200229);
    rows[23] = 0x8000'2001;

    EXPECT_EQ(module.handOver(host.S), rows);
    EXPECT_TRUE(host.holds(expected));
    EXPECT_EQ(stubModel.calls, Texts{"mdlInitializeSizes"});
    EXPECT_EQ(stubModel.lastS, &host.S);
}

TEST_F(CommandLine, NameMismatchLeavesTheHostAloneAndStaysInItsBuffer) {
    for (const std::string& name : {std::string("other"), std::string(5000, '%')}) {
        host.S.modelName = name.c_str();
        const Records before = host.snapshot();
        const std::string text =
            "S-function name mismatch. Name in source is \"#define S_FUNCTION_NAME zub_03_sf\", "
            "whereas name of the S-function MEX file is \"" +
            name + "\". The source needs to be updated";
        EXPECT_EQ(failureOf([&] { module.handOver(host.S); }), text.substr(0, 255));
        EXPECT_TRUE(host.holds(before));
    }
}

TEST_F(CommandLine, AnythingButAWellFormedHandOverIsABareQuery) {
    const mxArray good = host::handOverArgument(host.S);
    const auto withElement = [&](size_t index, double value) {
        mxArray array = good;
        mxGetPr(&array)[index] = value;
        return array;
    };
    const Records before = host.snapshot();
    for (const mxArray& argument :
         {with(good, &mxArray::rows, byBuild(2U, 3U)), with(good, &mxArray::columns, 0),
          with(good, &mxArray::classId, mxClassID::int8), with(good, &mxArray::complex, true),
          with(good, &mxArray::sparse, true), mxArray{.rows = good.rows, .columns = 1},
          withElement(good.rows - 1, byBuild(5200229, 8480229)), withElement(0, NAN),
          withElement(0, 0x1p31), withElement(good.rows - 2, -INFINITY),
          is64Bit ? column({0, 0, 8480229.0}) : column({0, 5200229.0})}) {
        stubModel = {};
        module.commandLine(1, {{}, argument, {}, zero});
        ASSERT_EQ(stubModel.calls, Texts{"mdlInitializeSizes"});
        EXPECT_EQ(stubModel.lastS->root, stubModel.lastS);
        EXPECT_TRUE(host.holds(before));
    }
}

#if ZUB_64_BIT
TEST_F(CommandLine, ANegativeLowWordDoesNotSpillIntoTheHighWord) {
    void* address = reinterpret_cast<void*>(0x2345'8000'0000);
#ifdef _WIN32
    ASSERT_EQ(VirtualAlloc(address, 4096, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE), address);
#else
    ASSERT_EQ(mmap(address, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0),
              address);
#endif
    new (address) SimStruct(host.S);
    module.commandLine(1, {{}, column({-0x1p31, 0x2345, 8480229}), {}, zero});
    EXPECT_EQ(stubModel.lastS, address);
}
#endif

TEST_F(CommandLine, BareQueryBuildsAFreshSimStructThatIsOtherwiseZero) {
    const std::vector<mxArray> arguments{{}, {}, {}, zero, {}, {}};
    module.commandLine(1, arguments);
    SimStruct* S = stubModel.lastS;

    std::vector<size_t> sizes;
    for (const auto& block : host::mxHeap().blocks) {
        sizes.push_back(block.size());
    }
    ASSERT_THAT(sizes, testing::ElementsAre(byBuild(848, 520), byBuild(584, 400), byBuild(16, 8)));
    EXPECT_EQ(S->params[0], &arguments[4]);
    EXPECT_EQ(S->params[1], &arguments[5]);

    SimStruct expected{};
    expected.modelName = expected.path = modelNames.S_FUNCTION_NAME;
    expected.root = S;
    expected.sizes.interfaceVersion = byBuild(8480229, 5200229);
    expected.sizes.options = 0x2000;
    expected.regNumInputPortsFcn = ssRegisterNumInputPorts;
    expected.regNumOutputPortsFcn = ssRegisterNumOutputPorts;
    expected.regNumInputPortsArg = expected.regNumOutputPortsArg = S;
    expected.paramCount = 2;
    expected.params = S->params;
    expected.hostInfo = S->hostInfo;
    EXPECT_EQ(std::memcmp(S, &expected, sizeof expected), 0);

    SimHostInfo expectedInfo{};
    expectedInfo.simulationMode = 1;
    EXPECT_EQ(std::memcmp(S->hostInfo, &expectedInfo, sizeof expectedInfo), 0);
}

TEST_F(CommandLine, PortRegistrationAllocatesOnlyForAPositiveCount) {
    Records expected = host.snapshot();
    EXPECT_EQ(ssRegisterNumInputPorts(&host.S, -1), 0);
    EXPECT_TRUE(host.holds(expected));

    EXPECT_EQ(ssRegisterNumInputPorts(&host.S, 0), 1);
    expected.S.sizes.inputPortCount = 0;
    expected.S.sizes.sizesFlags |= 2;
    EXPECT_TRUE(host.holds(expected));

    EXPECT_EQ(ssRegisterNumOutputPorts(&host.S, 3), 1);
    auto& block = host::mxHeap().blocks.at(0);
    EXPECT_EQ(block.size(), 3 * byBuild(72U, 56U));
    expected.S.sizes.outputPortCount = 3;
    expected.S.outputs = reinterpret_cast<OutputPortInfo*>(block.data());
    EXPECT_TRUE(host.holds(expected));
}

}  // namespace
}  // namespace zub::test
