#include "tests/support/malloc_trap.h"

namespace {

struct Trap {
    size_t failing;
    size_t calls = 0;
    int blocksOut = 0;
};

Trap* trap = nullptr;

}  // namespace

// The linker's --wrap option sends every call of malloc and free through these.
extern "C" {

void* __real_malloc(size_t size);
void __real_free(void* block);

void* __wrap_malloc(size_t size) {
    if (trap != nullptr) {
        if (trap->calls++ == trap->failing) {
            return nullptr;
        }
        ++trap->blocksOut;
    }
    return __real_malloc(size);
}

void __wrap_free(void* block) {
    if (trap != nullptr && block != nullptr) {
        --trap->blocksOut;
    }
    __real_free(block);
}

}  // extern "C"

int zub::test::leaksOf(const std::function<void()>& call, size_t failing) {
    Trap armed{failing};
    trap = &armed;
    call();
    trap = nullptr;
    return armed.blocksOut;
}
