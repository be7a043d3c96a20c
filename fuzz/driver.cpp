// Drives a harness without libFuzzer: every seed file first, then mutations of them from a seed. The input being run
// is written to fuzz-crash-<harness> if the process dies, so that a finding can be replayed and kept as a test case.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz_target.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Words that the formats under test give meaning to, for the mutations to splice in.
const char* const kTokens[] = {"{",
                               "}",
                               "[",
                               "]",
                               "\"",
                               ":",
                               ",",
                               "null",
                               "true",
                               "-1",
                               "1e999",
                               "0.5",
                               "\\u0000",
                               "\\ud800",
                               "42",
                               "40",
                               "41",
                               "2",
                               "3",
                               "/",
                               "[server]",
                               "[realtime]",
                               "port",
                               "host",
                               "=",
                               "\n",
                               "'''",
                               "\"\"\"",
                               "Cash",
                               "Gold",
                               "CarCustomizationInfos",
                               "2147483648",
                               "-2147483649",
                               "\r\n",
                               "\r\n\r\n",
                               "Upgrade: websocket",
                               "Connection: Upgrade",
                               "Content-Length: ",
                               "Transfer-Encoding: chunked",
                               "EIO=3",
                               "transport=websocket",
                               "?",
                               "&",
                               "%"};

// The sanitizers end the process themselves; this lets them tell the driver first.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

// Undefined behaviour ends the process without that callback: made to abort instead, it meets the driver's handler,
// which keeps the input.
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:abort_on_error=1";
}

std::string crashPath;
const Bytes* running = nullptr;

void WriteRunning(int) {
    if (!running) return;
    const int file = open(crashPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file >= 0) {
        [[maybe_unused]] const auto written = write(file, running->data(), running->size());
        close(file);
    }
}

void OnDeath(int signal) {
    WriteRunning(signal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

Bytes Mutate(Bytes input, std::mt19937_64& chance, const std::vector<Bytes>& corpus, std::size_t maxLength) {
    const int edits = std::uniform_int_distribution<int>(1, 8)(chance);
    for (int edit = 0; edit < edits; ++edit) {
        const std::size_t at = input.empty() ? 0 : std::uniform_int_distribution<std::size_t>(0, input.size())(chance);
        switch (std::uniform_int_distribution<int>(0, 6)(chance)) {
            case 0:  // Flip a bit.
                if (at < input.size()) input[at] ^= static_cast<std::uint8_t>(1u << (chance() % 8));
                break;
            case 1:  // Any byte.
                if (at < input.size()) input[at] = static_cast<std::uint8_t>(chance());
                break;
            case 2:  // Insert a byte.
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(chance()));
                break;
            case 3: {  // Cut a run.
                const std::size_t length = std::min<std::size_t>(input.size() - at, chance() % 16);
                input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                            input.begin() + static_cast<std::ptrdiff_t>(at + length));
                break;
            }
            case 4: {  // A token.
                const char* token = kTokens[chance() % std::size(kTokens)];
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), token, token + std::strlen(token));
                break;
            }
            case 5: {  // Repeat a run, which makes deep nesting and long texts.
                if (input.empty()) break;
                const std::size_t from = chance() % input.size();
                const std::size_t length = std::min<std::size_t>(input.size() - from, 1 + chance() % 8);
                const Bytes run(input.begin() + static_cast<std::ptrdiff_t>(from),
                                input.begin() + static_cast<std::ptrdiff_t>(from + length));
                const int times = 1 + static_cast<int>(chance() % 64);
                for (int i = 0; i < times; ++i) {
                    input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
                }
                break;
            }
            default: {  // Splice in part of another seed.
                const Bytes& other = corpus[chance() % corpus.size()];
                if (other.empty()) break;
                const std::size_t from = chance() % other.size();
                const std::size_t length = std::min<std::size_t>(other.size() - from, 1 + chance() % 32);
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at),
                             other.begin() + static_cast<std::ptrdiff_t>(from),
                             other.begin() + static_cast<std::ptrdiff_t>(from + length));
                break;
            }
        }
    }
    if (input.size() > maxLength) input.resize(maxLength);
    return input;
}

void Run(const Bytes& input) {
    running = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    running = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    long runs = 10000;
    std::uint64_t seed = 1;
    std::size_t maxLength = 4096;
    std::vector<Bytes> corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("-runs=", 0) == 0) {
            runs = std::stol(argument.substr(6));
        } else if (argument.rfind("-seed=", 0) == 0) {
            seed = std::stoull(argument.substr(6));
        } else if (argument.rfind("-max_len=", 0) == 0) {
            maxLength = std::stoul(argument.substr(9));
        } else if (std::filesystem::is_directory(argument)) {
            for (const auto& entry : std::filesystem::directory_iterator(argument)) {
                if (entry.is_regular_file()) corpus.push_back(ReadFile(entry.path()));
            }
        } else {
            corpus.push_back(ReadFile(argument));
        }
    }
    if (corpus.empty()) corpus.emplace_back();

    crashPath = "fuzz-crash-" + std::filesystem::path(argv[0]).filename().string();
    for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, OnDeath);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback([] { WriteRunning(0); });

    for (const Bytes& input : corpus) Run(input);
    std::mt19937_64 chance(seed);
    // Half the time the last input is mutated again, so that edits pile up in chains from a seed; a chain ends at
    // random, and the next one starts afresh from a seed.
    Bytes last;
    for (long run = 0; run < runs; ++run) {
        const bool goOn = run > 0 && chance() % 2 == 0;
        last = Mutate(goOn ? std::move(last) : corpus[chance() % corpus.size()], chance, corpus, maxLength);
        Run(last);
    }
    std::printf("%zu seeds and %ld mutations ran without a fault\n", corpus.size(), runs);
    return 0;
}
