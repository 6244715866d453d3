/*
 * Checks the functions that write a block's records to the .rtw file through three host callbacks:
 * one for lines, one for name-value pairs and one for parameters. The fixture makes each callback
 * note its arguments as one text, so a test can compare a whole sequence of writes. The variadic
 * writers order their arguments differently, and the notes show where each argument ended up.
 * Refusals come in two kinds: bad arguments set an error status and clear a host flag, while an
 * answer from the host is just passed back.
 */
#include "sfunction/rtw.h"

#include "tests/support/recording_host.h"

namespace zub::test {
namespace {

// The values are texts wherever the writers do not look into them, so that the notes show which
// pointer went where.
constexpr const char* null = nullptr;
// Added as the data type, this makes the imaginary part required. It reaches the host unchanged
// and shows up in the notes as 65536.
constexpr int32_t imaginary = 0x10000;

// Type and data type together tell what the pointer refers to: a ComplexPair from type 9 on, a
// double for type 3 with data type 0, an int32_t for type 6 with data type 6, and otherwise a
// text. A test that passes a text must therefore avoid those combinations, as type 3 with data
// type 2 does.
std::string shown(int32_t type, const void* value, int32_t dataType) {
    if (value == nullptr) {
        return "null";
    }
    if (type >= 9) {
        const auto& pair = *static_cast<const ComplexPair*>(value);
        // Type 0 makes both parts read as texts, and a null part is shown as such, for example
        // "re+null".
        return shown(0, pair.re, 0) + "+" + shown(0, pair.im, 0);
    }
    if (type == 3 && dataType == 0) {
        return words(*static_cast<const double*>(value));
    }
    if (type == 6 && dataType == 6) {
        return words(*static_cast<const int32_t*>(value));
    }
    return static_cast<const char*>(value);
}

/// A record is noted as: type, name, (text,) value, data type, first count, second count.
class Rtw : public testing::Test {
protected:
    Rtw() {
        SimHostInfo& info = host.hostInfo;
        // The callbacks get only this argument, and RecordingHost::of needs the SimStruct's
        // address to find the host again.
        info.rtwWriterArg = S;
        info.rtwLineWriter = [](void* arg, const char* line) {
            return RecordingHost::of(arg).note(line);
        };
        info.rtwNameValueWriter = [](void* arg, int32_t type, const char* name, const void* value,
                                     int32_t dataType, int32_t m, int32_t n) {
            return RecordingHost::of(arg).note(
                words(type, name, shown(type, value, dataType), dataType, m, n));
        };
        info.rtwParamWriter = [](void* arg, int32_t type, const char* name, const char* text,
                                 const void* value, int32_t dataType, int32_t m, int32_t n) {
            return RecordingHost::of(arg).note(
                words(type, name, text, shown(type, value, dataType), dataType, m, n));
        };
    }

    /// The error status with which a writer has just refused, having written only `before`.
    std::string refusal(int32_t result, const Texts& before = {}) {
        // The calls, the flags and the error status are all put back here, so that refusals can
        // follow each other in one test. The text is copied before the status is cleared.
        EXPECT_EQ(result, 0) << host.error();
        EXPECT_EQ(std::exchange(host.calls, {}), before) << host.error();
        // A refusal clears bit 0x1000 in the root's flags and leaves the others set.
        EXPECT_EQ(std::exchange(host.rootInfo.hostFlags, UINT32_MAX), ~0x1000U);
        const std::string text = host.error();
        host.root.errorStatus = nullptr;
        return text;
    }

    /// The writer makes these writes. If the host answers 0 or 2 to one, it must stop there.
    void expectWritesUpToAnyFailure(const std::function<int32_t()>& write, const Texts& writes) {
        // The first run has every write accepted and fixes the full sequence. Then each position
        // is refused twice, once with 0 and once with 2, which shows that anything but 1 stops the
        // writer and becomes its result. For 13 writes that makes 27 runs.
        EXPECT_EQ(write(), 1);
        EXPECT_EQ(host.calls, writes);
        for (host.refusedCall = 0; host.refusedCall < writes.size(); ++host.refusedCall) {
            for (const int32_t answer : {0, 2}) {
                host.calls.clear();
                host.refusal = answer;
                EXPECT_EQ(write(), answer);
                // The refused write is noted as well, hence the one more.
                EXPECT_EQ(host.calls.size(), host.refusedCall + 1);
            }
        }
        // Stopping at the host's answer is not an error of the arguments, so no status is set.
        EXPECT_EQ(host.error(), "");
    }

    RecordingHost host;
    SimStruct* S = &host.S;
};

TEST_F(Rtw, NameValuePairTakesTheDataTypeBeforeTheCounts) {
    // Counts that a type does not take are sent as 1. Type 2 takes a count but no data type, so
    // its 4 becomes the first count and the data type stays 0. Type 7 takes both, and its second
    // count is 1.
    ssWriteRTWNameValuePair(S, 0, "a", "v");
    ssWriteRTWNameValuePair(S, 1, "a", "v");
    ssWriteRTWNameValuePair(S, 2, "a", "v", 4);
    ssWriteRTWNameValuePair(S, 3, "a", "v", 2);
    ssWriteRTWNameValuePair(S, 4, "a", "v", 2, 4);
    ssWriteRTWNameValuePair(S, 5, "a", "v", 2, 4, 5);
    ssWriteRTWNameValuePair(S, 6, "a", "v", 2);
    // A null value is accepted while the counts are 0.
    ssWriteRTWNameValuePair(S, 7, "a", null, 2, 0);
    ssWriteRTWNameValuePair(S, 8, "a", null, 2, 0, 0);
    // The imaginary part may be null here because the data type, 2, lacks the imaginary bit.
    ssWriteRTWComplexVectorPair(S, "a", "re", null, 2, 4);
    EXPECT_EQ(ssWriteRTWComplexMatrixPair(S, "a", "re", "im", imaginary, 4, 5), 1);
    EXPECT_EQ(host.calls, (Texts{"0 a v 0 1 1", "1 a v 0 1 1", "2 a v 0 4 1", "3 a v 2 1 1",
                                 "4 a v 2 4 1", "5 a v 2 4 5", "6 a v 2 1 1", "7 a null 2 0 1",
                                 "8 a null 2 0 0", "9 a re+null 2 4 1", "10 a re+im 65536 4 5"}));
}

TEST_F(Rtw, NameValuePairChecksTypeThenNameThenCountsThenValue) {
    // Most calls are wrong in several ways at once, and the message tells which check came first.
    // The braces of each Texts run the calls from left to right, one refusal after the other.
    const auto write = [&](auto... args) { return refusal(ssWriteRTWNameValuePair(S, args...)); };
    const ComplexPair noRe{null, "im"};
    const ComplexPair noIm{"re", null};
    using testing::Each;

    EXPECT_THAT((Texts{write(-1, "", null), write(11, "", null)}),
                Each("Invalid SSWRITE_VALUE_type passed to ssWriteRTWNameValuePair"));
    EXPECT_THAT((Texts{write(2, "", null, -1), write(0, null, "v")}),
                Each("Invalid name passed to ssWriteRTWNameValuePair"));
    // One zero count beside a positive one is refused, as in 0 by 3, though 0 by 0 is accepted for
    // a matrix.
    EXPECT_THAT((Texts{write(2, "a", null, -1), write(5, "a", "v", 0, 0, 3),
                       write(8, "a", "v", 0, 3, 0), write(10, "a", null, 0, 3, -1)}),
                Each("Invalid number of rows or columns passed to ssWriteRTWNameValuePair"));
    EXPECT_THAT((Texts{write(1, "a", null), write(9, "a", null, 0, 1), write(9, "a", &noRe, 0, 1),
                       write(10, "a", &noIm, imaginary, 1, 1)}),
                Each("Invalid value (NULL) passed to ssWriteRTWNameValuePair"));
}

TEST_F(Rtw, ParamSettingsTakeTheDataTypeLast) {
    expectWritesUpToAnyFailure(
        [&] {
            // The counts come before the data type here: type 7 is given 4, 6 and noted as data
            // type 6 with count 4. Type 3 takes the double itself instead of a pointer, and the
            // host still receives a pointer to it.
            return ssWriteRTWParamSettings(S, 11,                     //
                                           0, "a", "v",               //
                                           1, "b", "v",               //
                                           2, "c", "v", 4,            //
                                           3, "d", 2.5,               //
                                           4, "e", null, 0,           //
                                           5, "f", "v", 4, 5,         //
                                           6, "g", "v", 2,            //
                                           7, "h", "v", 4, 6,         //
                                           8, "i", "v", 4, 5, 2,      //
                                           9, "j", "re", "im", 4, 2,  //
                                           10, "k", "re", "im", 4, 5, 2);
        },
        {"SFcnParamSettings {", "0 a v 0 1 1", "1 b v 0 1 1", "2 c v 0 4 1", "3 d 2.5 0 1 1",
         "4 e null 0 0 1", "5 f v 0 4 5", "6 g v 2 1 1", "7 h v 6 4 1", "8 i v 2 4 5",
         "9 j re+im 2 4 1", "10 k re+im 2 4 5", "}"});
}

TEST_F(Rtw, ParamSettingsLeaveTheirBlockOpenAfterARefusal) {
    // No settings at all gives 0 without an error status. It writes nothing either, or the list
    // expected by the next refusal would begin with an extra line.
    EXPECT_EQ(ssWriteRTWParamSettings(S, 0), 0);
    EXPECT_EQ(host.error(), "");
    // The first setting is already written when the unknown type 12 turns up, and no closing brace
    // follows. The next case does the same with an empty name, whose message comes from the
    // name-value writer.
    EXPECT_EQ(refusal(ssWriteRTWParamSettings(S, 2, 1, "a", "v", 12, "b"),
                      {"SFcnParamSettings {", "1 a v 0 1 1"}),
              "Invalid SSWRITE_VALUE_type passed to ssWriteRTWParamSettings");
    EXPECT_EQ(refusal(ssWriteRTWParamSettings(S, 1, 1, "", "v"), {"SFcnParamSettings {"}),
              "Invalid name passed to ssWriteRTWNameValuePair");
}

TEST_F(Rtw, ParametersGoOnAfterAnyAnswerButZero) {
    const auto write = [&](size_t call, int32_t answer) {
        host.calls.clear();
        host.refusedCall = call;
        host.refusal = answer;
        return ssWriteRTWParameters(S, 7,                                   //
                                    4, "a", "t", "v", 3,                    //
                                    4, "b", "t", null, 0,                   //
                                    5, "c", "t", "v", 4, 5,                 //
                                    7, "d", "t", "v", 4, 2,                 //
                                    8, "e", "t", null, 0, 0, 2,             //
                                    9, "f", "t", null, null, 0, imaginary,  //
                                    10, "g", "t", "re", null, 4, 5, 2);
    };
    // A nonzero answer in the middle is forgotten: all seven parameters are written, and the
    // result is the answer to the last.
    EXPECT_EQ(write(1, -2), 1);
    EXPECT_EQ(host.calls,
              (Texts{"4 a t v 0 3 1", "4 b t null 0 0 0", "5 c t v 0 4 5", "7 d t v 2 4 1",
                     "8 e t null 2 0 0", "9 f t null+null 65536 0 0", "10 g t re+null 2 4 5"}));
    // Call 6 is the last one, so its 2 becomes the result. A 0, as in the next line, ends the
    // writing at once.
    EXPECT_EQ(write(6, 2), 2);
    EXPECT_EQ(write(1, 0), 0);
    EXPECT_EQ(ssWriteRTWParameters(S, -1), 1);
    // Two calls are left from the run that stopped at its second parameter; a count of -1 added
    // none.
    EXPECT_EQ(host.calls.size(), 2U);
    EXPECT_EQ(host.error(), "");
}

TEST_F(Rtw, ParametersAreRefusedForTheirTypeFirstAndThenForTheirArguments) {
    const auto write = [&](auto... args) { return refusal(ssWriteRTWParameters(S, 1, args...)); };
    for (const int32_t type : {-1, 0, 1, 2, 3, 6, 11}) {
        // The empty name is wrong too, but the type is looked at first.
        EXPECT_EQ(write(type, "", "t"),
                  "Invalid SSWRITE_VALUE_type passed to ssWriteRTWParameters");
    }
    // All of these share one message: a null or empty name, a null value with a positive count, a
    // negative count, a single zero dimension, and a missing real or required imaginary part.
    EXPECT_THAT((Texts{write(4, null, "t", "v", 1), write(4, "", "t", "v", 1),
                       write(4, "a", "t", null, 1), write(4, "a", "t", "v", -1),
                       write(5, "a", "t", "v", 0, 2), write(5, "a", "t", "v", 2, 0),
                       write(5, "a", "t", "v", 2, -1), write(9, "a", "t", null, "im", 1, 0),
                       write(10, "a", "t", "re", null, 1, 1, imaginary)}),
                testing::Each("Invalid arguments passed to ssWriteRTWParameters"));
}

TEST_F(Rtw, WorkVectDefinesEachSectionAfterTheLast) {
    // The widths must add up to this count, here 1 + 3 = 4. Each StartIndex is the sum of the
    // widths before it, so the sections start at 0 and 1. An empty section name is accepted, since
    // it is sent as a value.
    S->sizes.iWorkCount = 4;
    expectWritesUpToAnyFailure([&] { return ssWriteRTWWorkVect(S, "IWork", 2, "a", 1, "", 3); },
                               {"6 NumIWorkDefines 2 6 1 1", "IWorkDefine {", "1 Name a 0 1 1",
                                "6 Width 1 6 1 1", "6 StartIndex 0 6 1 1", "}", "IWorkDefine {",
                                "1 Name  0 1 1", "6 Width 3 6 1 1", "6 StartIndex 1 6 1 1", "}"});
}

TEST_F(Rtw, WorkVectChecksItsArguments) {
    // The name must match exactly, in case and in length. It is checked before the number of
    // sections, which is 0 here and would be refused as well.
    for (const char* name : {"iwork", "IWorks", null}) {
        EXPECT_EQ(refusal(ssWriteRTWWorkVect(S, name, 0)),
                  "Invalid work vector name (vectName) passed to ssWriteRTWWorkVect (must be "
                  "RWork, IWork, or PWork");
    }
    EXPECT_EQ(refusal(ssWriteRTWWorkVect(S, "IWork", 0)),
              "nNames argument to ssWriteRTWWorkVect must be greater than 0");
    // The null section name is found only by the name-value writer, when the count and the opening
    // line are already written.
    EXPECT_EQ(refusal(ssWriteRTWWorkVect(S, "PWork", 1, null, 1),
                      {"6 NumPWorkDefines 1 6 1 1", "PWorkDefine {"}),
              "Invalid value (NULL) passed to ssWriteRTWNameValuePair");
}

TEST_F(Rtw, WorkVectChecksAWrappingTotalAfterWritingEverything) {
    S->sizes.rWorkCount = INT32_MIN;
    S->sizes.pWorkCount = -1'000'000'000;
    // INT32_MAX + 1 wraps to INT32_MIN, which equals the registered rWorkCount, so this call
    // succeeds. The same total differs from pWorkCount, and the next call returns 0.
    EXPECT_EQ(ssWriteRTWWorkVect(S, "RWork", 2, "a", INT32_MAX, "b", 1), 1);
    EXPECT_EQ(ssWriteRTWWorkVect(S, "PWork", 2, "a", INT32_MAX, "b", 1), 0);
    // Each call makes 11 writes, one count and five for each of two sections, so the failing one
    // wrote everything too.
    EXPECT_EQ(host.calls.size(), 22U);
    EXPECT_EQ(host.error(),
              "Error in ssWriteRTWWorkVect.  The total number of PWorkDefines written to the .rtw "
              "file (= -2147483648), should be equal to number of PWork (= -1000000000), "
              "registered in mdlInitializeSizes");
}

TEST_F(Rtw, AWriterWithoutItsHostFunctionSaysSo) {
    host.hostInfo = {};
    EXPECT_EQ(refusal(ssWriteRTWLine(S, "}")), "The host has no .rtw line writer");
    // The block's opening line comes first, so the line writer is the one reported. The work
    // vector starts with its count and reports the name-value writer instead.
    EXPECT_EQ(refusal(ssWriteRTWParamSettings(S, 1, 1, "a", "v")),
              "The host has no .rtw line writer");
    EXPECT_EQ(refusal(ssWriteRTWWorkVect(S, "IWork", 1, "a", 1)),
              "The host has no .rtw name-value writer");
    EXPECT_EQ(refusal(ssWriteRTWParameters(S, 1, 4, "a", "t", "v", 1)),
              "The host has no .rtw parameter writer");
}

}  // namespace
}  // namespace zub::test
