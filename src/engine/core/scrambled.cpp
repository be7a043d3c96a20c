#include "engine/core/scrambled.h"

#include <random>

namespace dravelin {
namespace {

// The mixing step of SplitMix64; it turns a key and a position into a word of the key stream.
std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;

}  // namespace

// A generator of its own, seeded by the system: the game's seeded one would make the keys predictable and would
// shift the rules' draws each time a value is scrambled.
std::uint64_t NextScrambleKey() {
    static std::uint64_t state = (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    state += kGolden;
    return Mix(state);
}

void Scramble(std::span<char> bytes, std::uint64_t key) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 8 == 0) word = Mix(key + kGolden * (i / 8 + 1));
        bytes[i] = static_cast<char>(bytes[i] ^ static_cast<char>(word >> (i % 8 * 8)));
    }
}

}  // namespace dravelin
