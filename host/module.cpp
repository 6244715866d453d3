#include "host/module.h"

#include <bit>
#include <fstream>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace zub::host {
namespace {

// openLibrary opens the very file that is named, without a search of the system's library folders.
// Both functions answer null on failure.
#ifdef _WIN32

std::shared_ptr<void> openLibrary(const std::string& file) {
    SetErrorMode(SEM_FAILCRITICALERRORS);  // An error code, not a message box.
    // Wide characters, since the working folder's name need not fit the ANSI code page.
    std::wstring name(file.size() + 1, L'\0');
    MultiByteToWideChar(CP_ACP, 0, file.c_str(), -1, name.data(), static_cast<int>(name.size()));
    std::wstring path(GetFullPathNameW(name.c_str(), 0, nullptr, nullptr), L'\0');
    GetFullPathNameW(name.c_str(), static_cast<DWORD>(path.size()), path.data(), nullptr);
    HMODULE library = LoadLibraryW(path.c_str());
    return library != nullptr ? std::shared_ptr<void>(library, FreeLibrary) : nullptr;
}

MexFunction findEntry(void* library) {
    return std::bit_cast<MexFunction>(GetProcAddress(static_cast<HMODULE>(library), "mexFunction"));
}

#else

std::shared_ptr<void> openLibrary(const std::string& file) {
    void* library = dlopen((file.starts_with('/') ? file : "./" + file).c_str(), RTLD_NOW);
    return library != nullptr ? std::shared_ptr<void>(library, dlclose) : nullptr;
}

MexFunction findEntry(void* library) {
    return std::bit_cast<MexFunction>(dlsym(library, "mexFunction"));
}

#endif

std::string stemOf(const std::string& file) {
    const std::string name = file.substr(file.find_last_of("/\\") + 1);
    return name.substr(0, name.rfind('.'));
}

}  // namespace

mxArray handOverArgument(SimStruct& S) {
    const auto words = std::bit_cast<std::array<int32_t, addressWordCount>>(&S);
    std::vector<double> values(words.begin(), words.end());
    values.push_back(interfaceVersion);
    return column(values);
}

Module Module::load(const std::string& file) {
    if (!std::ifstream(file)) {
        throw std::runtime_error("cannot open " + file);
    }
    std::shared_ptr<void> library = openLibrary(file);
    const MexFunction entry = library ? findEntry(library.get()) : nullptr;
    if (entry == nullptr) {
        throw std::runtime_error(file + " is not a " + byBuild("64", "32") + "-bit module");
    }
    Module module(stemOf(file), entry);
    module.library_ = std::move(library);
    return module;
}

Module::Module(std::string name, MexFunction entry) : name_(std::move(name)), entry_(entry) {}

std::vector<double> Module::querySizes() const {
    return commandLine(1, {{}, {}, {}, column({0.0})});
}

std::vector<double> Module::handOver(SimStruct& S) const {
    return commandLine(1, {{}, handOverArgument(S), {}, column({0.0})});
}

std::vector<double> Module::commandLine(int nlhs, const std::vector<mxArray>& arguments) const {
    mxHeap().arrays.clear();
    mxHeap().blocks.clear();

    std::vector<const mxArray*> prhs(arguments.size());
    for (size_t i = 0; i < prhs.size(); ++i) {
        prhs[i] = &arguments[i];
    }
    mxArray* result = nullptr;
    const int nrhs = static_cast<int>(prhs.size());
    if (const char* error = mexCallGuarded(entry_, nlhs, &result, nrhs, prhs.data())) {
        throw std::runtime_error(error);
    }
    if (result == nullptr) {
        throw std::runtime_error(name_ + " returned no sizes vector");
    }
    return {mxGetPr(result), mxGetPr(result) + result->rows};
}

void Module::call(SimStruct& S, MethodFlag flag) {
    *mxGetPr(&flag_) = static_cast<int32_t>(flag);
    mxArray* plhs[] = {nullptr, reinterpret_cast<mxArray*>(&S)};
    const mxArray* prhs[] = {nullptr, nullptr, nullptr, &flag_};
    entry_(-1, plhs, 4, prhs);
}

}  // namespace zub::host
