// The command that runs one module against the stand-in host.

#include <getopt.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "host/engine.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using namespace zub::host;

constexpr std::string_view help = R"(Usage: zubhost sizes MODULE
       zubhost simulate MODULE [--input U] [--stop-time T]

MODULE is the file of a built module, such as dist/zub_03_sf.mexw64.

sizes     Prints the sizes vector of a bare query, one entry to a line.
simulate  Writes CSV: the header time,u,y, then a row for each noise hit from 0
          up to and including T.

  --input U      The constant input. Default: 1.
  --stop-time T  In seconds. Default: 1000 noise periods.
  --help         Prints this text.
)";

struct Arguments {
    std::vector<std::string> words;
    std::optional<double> input, stopTime;
    bool help = false;
};

[[noreturn]] void refuse(const std::string& reason) {
    throw std::runtime_error(reason + " (see zubhost --help)");
}

double parseNumber(const std::string& name, const std::string& text) {
    const bool plusSign = text.starts_with('+') && !text.starts_with("+-");
    const char* last = text.data() + text.size();
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data() + plusSign, last, value);
    if (error != std::errc{} || end != last || !std::isfinite(value)) {
        refuse(name + " needs a finite number, not '" + text + "'");
    }
    return value;
}

Arguments parseArguments(int argc, char* argv[]) {
    const option options[] = {{"input", required_argument, nullptr, 'u'},
                              {"stop-time", required_argument, nullptr, 't'},
                              {"help", no_argument, nullptr, 'h'},
                              {}};
    Arguments arguments;
    opterr = 0;
    while (optind < argc) {
        const std::string word = argv[optind];
        // The '-' has words that are not options returned in their place, as 1.
        switch (getopt_long(argc, argv, "-:", options, nullptr)) {
        case 1:
            arguments.words.push_back(word);
            break;
        case 'u':
            arguments.input = parseNumber("--input", optarg);
            break;
        case 't':
            arguments.stopTime = parseNumber("--stop-time", optarg);
            break;
        case 'h':
            arguments.help = true;
            break;
        case ':':
            refuse(word + " needs a value");
        default:
            refuse("unknown option " + word);
        }
    }
    if (arguments.stopTime.value_or(0.0) < 0.0) {
        refuse("--stop-time must not be negative");
    }
    return arguments;
}

void checkWritten(bool written) {
    if (!written || std::ferror(stdout) != 0) {
        throw std::runtime_error("cannot write to standard output");
    }
}

void print(std::string_view text) {
    checkWritten(std::fwrite(text.data(), 1, text.size(), stdout) == text.size());
}

/// The shortest text that reads back as the same double.
std::string shortest(double value) {
    char text[32];
    return {text, std::to_chars(text, std::end(text), value).ptr};
}

void printSizes(const std::string& file) {
    for (const double entry : Module::load(file).querySizes()) {
        print(shortest(entry) + '\n');
    }
}

void printSimulation(const std::string& file, const Arguments& arguments) {
    Block block(Module::load(file));
    const double u = arguments.input.value_or(1.0);
    const double stopTime = arguments.stopTime.value_or(1000 * block.period());

    print("time,u,y\n");
    simulate(
        block, [u](double) { return u; }, stopTime,
        [](const Sample& s) {
            print(shortest(s.time) + ',' + shortest(s.u) + ',' + shortest(s.y) + '\n');
        });
}

void run(const Arguments& arguments) {
    const std::vector<std::string>& words = arguments.words;
    if (arguments.help) {
        print(help);
    } else if (words.size() != 2 || (words[0] != "sizes" && words[0] != "simulate")) {
        refuse("expected sizes or simulate, and one module");
    } else if (words[0] == "simulate") {
        printSimulation(words[1], arguments);
    } else if (arguments.input || arguments.stopTime) {
        refuse("sizes takes no options");
    } else {
        printSizes(words[1]);
    }
    checkWritten(std::fflush(stdout) == 0);
}

}  // namespace

int main(int argc, char* argv[]) {
#ifdef _WIN32
    // The same bytes everywhere: no carriage returns.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    try {
        run(parseArguments(argc, argv));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zubhost: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
