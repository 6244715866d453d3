/*
 * Checks the port functions: setting dimensions through the host, computing current widths,
 * reaching input signals and mapping array classes to data types. The failing checks run inside
 * leaksOf, which counts or refuses their mallocs, and the dialogs they open are read back from the
 * mex transcript. Most tests also compare the host's records with a snapshot, so that a stray
 * write to any other field fails them.
 */
#include "sfunction/ports.h"

#include "tests/sfunction/stub_model.h"
#include "tests/support/malloc_trap.h"

namespace zub::test {
namespace {

class Ports : public WithStubModel {
protected:
    /// The text of the one dialog that the call opens. It must set the flag and nothing else.
    std::string dialogOf(const std::function<void()>& call) {
        // A test may ask for several dialogs, so the transcript and the flag start afresh each
        // time. The snapshot must come after that, or it would hold the flag of the dialog before.
        host::mexTranscript() = {};
        host.hostInfo.fatalErrorShown = 0;
        Records expected = host.snapshot();
        expected.hostInfo.fatalErrorShown = 1;

        EXPECT_EQ(leaksOf(call), 0);
        EXPECT_TRUE(host.holds(expected));
        const std::vector<Texts>& calls = host::mexTranscript().calls;
        EXPECT_THAT(calls, testing::ElementsAre(testing::ElementsAre("errordlg", testing::_,
                                                                     "Fatal Error", "modal")));
        // The expectations above do not end the function, so at() is needed: with no dialog
        // recorded it throws, where [] would read past the end.
        return calls.at(0).at(1);
    }

    std::string accessDialog(int32_t port) {
        return dialogOf([&] { EXPECT_EQ(ssGetInputPortRealSignalPtrs(S, port), nullptr); });
    }

    std::string feedThroughDialog(int32_t port) {
        return dialogOf([&] { ssSetInputPortDirectFeedThrough(S, port, 1); });
    }

    SimStruct* S = &host.S;
};

TEST_F(Ports, DimensionSettersAskTheHostAndPassOnItsAnswer) {
    const Records before = host.snapshot();
    // Calls are counted from 0, so this refuses the fourth one, which is why only the 65537 by
    // 65537 output below returns 0.
    host.refusedCall = 3;
    EXPECT_EQ(ssSetInputPortMatrixDims(S, 0, 3, 4), 1);
    EXPECT_EQ(ssSetInputPortMatrixDims(S, 1, -1, 4), 1);
    EXPECT_EQ(ssSetOutputPortMatrixDims(S, 2, 3, -1), 1);
    // The width wraps at 32 bits: 65537 * 65537 is 4295098369, and less 2^32 that leaves 131073. A
    // dimension of -1, as in the two calls before, makes the whole width -1.
    EXPECT_EQ(ssSetOutputPortMatrixDims(S, 0, 65537, 65537), 0);
    EXPECT_EQ(ssSetInputPortVectorWidth(S, 4, 5), 1);
    EXPECT_EQ(ssSetOutputPortVectorWidth(S, 0, 1), 1);
    EXPECT_EQ(host.calls,
              (Texts{"input 0 width 12 dims 3 4", "input 1 width -1 dims -1 4",
                     "output 2 width -1 dims 3 -1", "output 0 width 131073 dims 65537 65537",
                     "input 4 width 5 dims 5", "output 0 width 1 dims 1"}));
    // The setters leave the port records alone; storing the dimensions is up to the host.
    EXPECT_TRUE(host.holds(before));
}

TEST_F(Ports, CurrentWidthFollowsTheDimsMode) {
    // The 99 lies beyond numDims, which is 2, and must not be multiplied in: the current width is
    // 2 * 3 = 6.
    const int32_t inputDims[] = {2, 3, 99};
    const int32_t outputDims[] = {65537, 65537};
    const PortDimsEntry inputEntries[] = {{}, {inputDims, {}}};
    const PortDimsEntry outputEntries[] = {{}, {outputDims, {}}};
    const PortDimsLists lists{inputEntries, outputEntries};
    const HostDimsInfo info{{}, &lists};
    S->currentDimsInfo = &info;
    InputPortInfo& input = host.inputs[1];
    OutputPortInfo& output = host.outputs[1];
    input.width = 7;
    output.width = 8;
    input.numDims = output.numDims = 2;

    for (const uint32_t mode : {0U, 1U, 2U, 3U}) {
        // The mode takes two bits, from bit 10 for inputs and from bit 13 for outputs. All other
        // bits are set, so a getter with a wrong mask or shift would see a nonzero mode even when
        // it is 0. Mode 0 gives the width field; the other three multiply the current dimensions.
        input.portFlags = ~(3U << 10) | mode << 10;
        output.portFlags = ~(3U << 13) | mode << 13;
        EXPECT_EQ(ssGetInputPortCurrentWidth(S, 1), mode == 0 ? 7 : 6);
        EXPECT_EQ(ssGetOutputPortCurrentWidth(S, 1), mode == 0 ? 8 : 131073);
    }
    // The mode is still 3 from the last round. With a negative count no dimension is multiplied,
    // which leaves the product at 1.
    input.numDims = -1;
    EXPECT_EQ(ssGetInputPortCurrentWidth(S, 1), 1);
}

TEST_F(Ports, AValidPortPassesItsChecks) {
    Records expected = host.snapshot();
    EXPECT_EQ(ssGetInputPortRealSignalPtrs(S, 0), host.inputPtrs);
    EXPECT_EQ(ssGetInputPortSignalPtrs(S, 0), host.inputPtrs);
    // The flag is stored as given: 2 stays 2 and does not become 1.
    ssSetInputPortDirectFeedThrough(S, 0, 2);
    expected.inputs[0].directFeedThrough = 2;
    EXPECT_TRUE(host.holds(expected));
}

TEST_F(Ports, EachFailedCheckOpensItsDialog) {
    // Dialogs count ports from 1, so index 1 is shown as port 2, while the range at the end is in
    // indices and runs to the port count less one.
    EXPECT_EQ(accessDialog(1),
              "S-function 'zub_03_sf' in block 'plant/block' is attempting to access the signal "
              "from input port '2' in one its methods. However, the S-function's "
              "mdlInitializeSizes routine has configured the block to have only 1 input port(s). "
              "The incorrect access will cause a segmentation violation. Please verify that all "
              "calls to ssGetInputPort[Real]Signal[Ptrs]() are using port indices in the range "
              "[0..0].\n");
    EXPECT_EQ(feedThroughDialog(3),
              "S-function 'zub_03_sf' in block 'plant/block' is setting or clearing the direct "
              "feedthrough flag for port 4. However, the S-function's mdlInitializeSizes routine "
              "has configured the block to have only 1 input port(s). Setting of clearing the "
              "direct feedthrough flag for an invalid port index will cause a segmentation "
              "violation. Please verify that all calls to ssSetInputPortDirectFeedThrough are "
              "using port indices in the range [0..0].\n");
    // The index is valid now, so the check of the port number passes and the missing signal
    // pointers get a dialog of their own.
    host.inputs[0].signalPtrs = nullptr;
    EXPECT_EQ(accessDialog(0),
              "S-function 'zub_03_sf' in block 'plant/block' is attempting to access the signal "
              "from input port '1' in one its methods. However, the S-function's "
              "mdlInitializeSizes routine did not register the ssSetInputPortDirectFeedThrough "
              "macro or the direct feedthrough flag has been set to zero. This will cause a "
              "segmentation violation. Please verify that the ssSetInputPortDirectFeedThrough is "
              "declared in mdlInitializeSizes and the direct feedthrough flag is set to one when "
              "accessing the input port signals in the mdlOutputs and/or mdlGetTimeOfNextVarHit "
              "method(s).");
}

TEST_F(Ports, DialogsSurviveANullPathAndExtremeNumbers) {
    using testing::HasSubstr;
    S->path = nullptr;
    EXPECT_THAT(accessDialog(-1), HasSubstr("block '' is attempting to access the signal from "
                                            "input port '0'"));
    // INT32_MAX + 1 wraps to -2147483648 in the shown port number. The sizes, 9 + 398 = 407 here
    // and 9 + 437 = 446 below, show that the text is not cut off when its numbers are this long.
    S->sizes.inputPortCount = INT32_MIN;
    const std::string access = accessDialog(INT32_MAX);
    EXPECT_THAT(access, HasSubstr("port '-2147483648'"));
    EXPECT_EQ(access.size(), sizeof "zub_03_sf" - 1 + 398);
    const std::string feedThrough = feedThroughDialog(INT32_MAX);
    EXPECT_THAT(feedThrough, HasSubstr("block '' is"));
    EXPECT_EQ(feedThrough.size(), sizeof "zub_03_sf" - 1 + 437);
}

TEST_F(Ports, WithoutMemoryAFailedCheckShowsNothing) {
    host.inputs[0].signalPtrs = nullptr;
    const Records before = host.snapshot();
    // The first malloc fails in each of the three checks. The getters must still return null, and
    // the flag must stay 0 because no dialog was shown.
    leaksOf([&] { EXPECT_EQ(ssGetInputPortSignalPtrs(S, 0), nullptr); }, 0);
    leaksOf([&] { EXPECT_EQ(ssGetInputPortSignalPtrs(S, 1), nullptr); }, 0);
    leaksOf([&] { ssSetInputPortDirectFeedThrough(S, 1, 1); }, 0);
    EXPECT_TRUE(host.holds(before));
    EXPECT_THAT(host::mexTranscript().calls, testing::IsEmpty());
}

TEST_F(Ports, ClassesMapToDataTypes) {
    // The position is the class id: 3, logical, gives 8, and 6, double, gives 0. Classes without a
    // data type of their own, such as cells or 64-bit integers, give -10.
    const int32_t expected[] = {-10, -10, -10, 8, -10, -10, 0, 1, 2, 3, 4, 5, 6, 7, -10, -10};
    for (int32_t id = 0; id < std::ssize(expected); ++id) {
        const mxArray array{.classId = mxClassID{id}};
        EXPECT_EQ(ssDataTypeIdFromClass(&array), expected[id]) << id;
    }
}

}  // namespace
}  // namespace zub::test
