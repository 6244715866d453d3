/*
 * Checks the text that warnings carry and the obsolete setters that post them. Both tests read the
 * warnings back from the mex transcript.
 */
#include "sfunction/warnings.h"

#include "tests/sfunction/stub_model.h"
#include "tests/support/malloc_trap.h"

namespace zub::test {
namespace {

using Warnings = WithStubModel;

TEST_F(Warnings, CarryTheBlockPathWhenThereIsOneAndMemoryForIt) {
    // The %s must come out as it stands, so the text is not used as a format. Of the four posts,
    // the second has its malloc fail and the fourth has no path; both fall back to the bare text.
    // An empty path still gets its prefix.
    const auto post = [&] { ssPostWarning(&host.S, "100%s"); };
    EXPECT_EQ(leaksOf(post), 0);
    leaksOf(post, 0);
    host.S.path = "";
    post();
    host.S.path = nullptr;
    post();
    EXPECT_EQ(host::mexTranscript().warnings,
              (Texts{"block 'plant/block': 100%s", "100%s", "block '': 100%s", "100%s"}));
}

TEST_F(Warnings, TheObsoleteSettersWarnAndChangeOnlyTheirTwoBits) {
    for (const int32_t flag : {0, 6}) {
        host::mexTranscript() = {};
        host.inputs[1].portFlags = host.outputs[1].portFlags = UINT32_MAX;
        Records expected = host.snapshot();
        // Starting from all ones, a nonzero flag clears only the upper of the two bits, and 0
        // clears both.
        expected.inputs[1].portFlags = flag != 0 ? ~4U : ~6U;
        expected.outputs[1].portFlags = flag != 0 ? ~2U : ~3U;

        ssSetInputPortReusable(&host.S, 1, flag);
        ssSetOutputPortReusable(&host.S, 1, flag);
        EXPECT_TRUE(host.holds(expected));
        EXPECT_EQ(host::mexTranscript().warnings,
                  (Texts{"block 'plant/block': The macro ssSetInputPortReusable is obsolete, "
                         "please update the MEX level2 S-function \"zub_03_sf\" to use the macro "
                         "ssSetInputPortOptimOpts",
                         "block 'plant/block': The macro ssSetOutputPortReusable is obsolete, "
                         "please update the MEX level2 S-function \"zub_03_sf\" to use the macro "
                         "ssSetOutputPortOptimOpts"}));
    }
}

}  // namespace
}  // namespace zub::test
