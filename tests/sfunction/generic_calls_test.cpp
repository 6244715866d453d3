/*
 * Checks the numbered ssGenericCall wrappers against a host function that is replaced for each
 * request. A test arms one request with its code and index, calls the wrapper and compares the
 * noted calls with the expected text. A handler answers through the data while the host function
 * returns 0, so a wrapper that looked at the return code would show. All wrappers but 20 and 21
 * are tested in 64-bit builds only.
 */
#include "sfunction/generic_calls.h"

#include "tests/support/recording_host.h"

namespace zub::test {
namespace {

// The call depends on the parameter Block, so a missing wrapper makes this false. With SimStruct
// written out it would be a compile error instead.
template <class Block>
constexpr bool offersTheNewerWrappers = requires(Block* S) {
    ssGenericCall102(S, 0);
};
static_assert(offersTheNewerWrappers<SimStruct> == is64Bit);

class GenericCalls : public testing::Test {
protected:
    /// The host's next request must have this code and index, and its data goes to `serve`.
    template <class T>
    void expectRequest(int32_t code, int32_t index, std::function<void(T&)> serve) {
        // The host function below is a lambda without captures, so it finds the handler through
        // this static. Each T has its own, which stays set until the next request of that type.
        static std::function<void(T&)> handler;
        handler = std::move(serve);
        host.calls.clear();
        expected = {words(code, index)};
        host.hostInfo.hostGenericFcn = [](SimStruct* block, int32_t c, int32_t i, void* data) {
            handler(*static_cast<T*>(data));
            RecordingHost::of(block).note(words(c, i));
            return 0;  // A failure, which the wrappers must disregard.
        };
    }

    /// Index 7 goes to a wrapper that takes one; the others must send 0.
    template <class T, class... Index>
    void checkQuery(T (*wrapper)(SimStruct*, Index...), int32_t code, int32_t index, T preset,
                    T answer) {
        SCOPED_TRACE(code);
        // Without a host function the wrapper must fall back to its preset. In the second half the
        // same preset must already be in the data when the host gets it.
        host.hostInfo.hostGenericFcn = nullptr;
        EXPECT_EQ(wrapper(S, Index{7}...), preset);

        expectRequest<T>(code, index, [&](T& value) {
            EXPECT_EQ(value, preset);
            value = answer;
        });
        EXPECT_EQ(wrapper(S, Index{7}...), answer);
        EXPECT_EQ(host.calls, expected);
    }

    template <class T>
    void checkSetter(void (*wrapper)(SimStruct*, int32_t, T), int32_t code, T value) {
        SCOPED_TRACE(code);
        expectRequest<T>(code, 7, [&](T& seen) { EXPECT_EQ(seen, value); });
        wrapper(S, 7, value);
        EXPECT_EQ(host.calls, expected);
    }

    RecordingHost host;
    SimStruct* S = &host.S;
    Texts expected;
};

TEST_F(GenericCalls, QueriesReturnTheHostsAnswerOrTheirPreset) {
    checkQuery(ssGenericCall20, 20, 7, 0, 1 << 30);
    // 0.1 would change on its way through a float, just as 1 << 30 would in 16 bits and 200 in a
    // signed byte.
    checkQuery(ssGenericCall21, 21, 0, 0.0, 0.1);
#if ZUB_64_BIT
    // T is spelled out where the preset and the answer would deduce different types, here
    // nullptr_t and a pointer to the fixture.
    checkQuery<void*>(ssGenericCall102, 102, 7, nullptr, this);
    checkQuery(ssGenericCall177, 177, 0, -1, 1 << 30);
    checkQuery<void*>(ssGenericCall179, 179, 7, nullptr, this);
    checkQuery(ssGenericCall181, 181, 7, 0, 1 << 30);
    checkQuery<uint8_t>(ssGenericCall183, 183, 7, 63, 200);
    checkQuery(ssGenericCall185, 185, 7, 0, 1 << 30);
    checkQuery(ssGenericCall187, 187, 7, -1.0, 0.1);
    checkQuery<uint8_t>(ssGenericCall189, 189, 7, 0, 200);
    checkQuery(ssGenericCall190, 190, 0, 0, 1 << 30);
    checkQuery<void*>(ssGenericCall191, 191, 7, nullptr, this);
    checkQuery(ssGenericCall194, 194, 7, -1, 1 << 30);
    checkQuery(ssGenericCall200, 200, 7, 0, 1 << 30);
    checkQuery<uint8_t>(ssGenericCall226, 226, 0, 0, 200);
#endif
    EXPECT_EQ(host.error(), "");
}

#if ZUB_64_BIT
TEST_F(GenericCalls, SettersLetTheHostReadTheirValue) {
    checkSetter<uint8_t>(ssGenericCall176, 176, 200);
    checkSetter(ssGenericCall180, 180, 1 << 30);
    checkSetter<uint8_t>(ssGenericCall182, 182, 200);
    checkSetter(ssGenericCall184, 184, 1 << 30);
    checkSetter(ssGenericCall186, 186, 2.5);
    checkSetter<uint8_t>(ssGenericCall188, 188, 200);

    char target = 0;
    // The data is the caller's own pointer here and not the address of a copy, so the handler
    // compares addresses.
    expectRequest<char>(178, 7, [&](char& seen) { EXPECT_EQ(&seen, &target); });
    ssGenericCall178(S, 7, &target);
    EXPECT_EQ(host.calls, expected);
}

TEST_F(GenericCalls, ThreeCarryARecord) {
    using testing::FieldsAre;
    // The first argument, 3, is sent twice: as the index and inside the record.
    expectRequest<GenericCallRecord>(192, 3, [](auto& r) { EXPECT_THAT(r, FieldsAre(3, 7, 1)); });
    ssGenericCall192(S, 3, 7, 1);
    EXPECT_EQ(host.calls, expected);

    for (const auto& [code, wrapper] :
         {std::pair{175, &ssGenericCall175}, {193, &ssGenericCall193}}) {
        expectRequest<GenericCallRecord>(code, 0, [](auto& record) {
            EXPECT_THAT(record, FieldsAre(5, 9, 0));
            record.byteValue = 200;
        });
        EXPECT_EQ(wrapper(S, 5, 9), 200);
        EXPECT_EQ(host.calls, expected);
    }
}
#endif

}  // namespace
}  // namespace zub::test
