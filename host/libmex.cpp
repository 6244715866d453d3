#include "host/libmex.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include "host/libmx.h"

namespace {

// A C++ exception does not safely cross statically linked 32-bit DLLs; longjmp does.
std::jmp_buf* wayOut = nullptr;
std::string errorText;

}  // namespace

const char* zub::host::mexCallGuarded(MexFunction entry, int nlhs, mxArray* plhs[], int nrhs,
                                      const mxArray* prhs[]) {
    std::jmp_buf here;
    wayOut = &here;
    if (setjmp(here) != 0) {
        wayOut = nullptr;
        return errorText.c_str();
    }
    entry(nlhs, plhs, nrhs, prhs);
    wayOut = nullptr;
    return nullptr;
}

zub::host::MexTranscript& zub::host::mexTranscript() {
    static MexTranscript transcript;
    return transcript;
}

void mexErrMsgTxt(const char* text) {
    if (wayOut == nullptr) {
        std::fprintf(stderr, "%s\n", text);
        std::abort();
    }
    errorText = text;
    std::longjmp(*wayOut, 1);
}

void mexWarnMsgTxt(const char* text) { zub::host::mexTranscript().warnings.emplace_back(text); }

int mexCallMATLAB(int /*nlhs*/, mxArray* /*plhs*/[], int nrhs, mxArray* prhs[],
                  const char* function) {
    std::vector<std::string> call{function};
    for (int i = 0; i < nrhs; ++i) {
        const std::vector<std::byte>& text = prhs[i]->elements;
        call.emplace_back(reinterpret_cast<const char*>(text.data()), text.size());
    }
    zub::host::mexTranscript().calls.push_back(std::move(call));
    return 0;
}
