#include "engine/core/random.h"

#include <random>

namespace dravelin {
namespace {

// Until the game seeds it, each launch draws differently.
Random gameRandom{std::random_device{}()};

}  // namespace

Random& Random::Game() {
    return gameRandom;
}

void Random::SeedGame(std::uint64_t seed) {
    gameRandom = Random(seed);
}

// SplitMix64: a Weyl sequence with step 0x9E3779B97F4A7C15, mixed by two xor-shift-multiply rounds; the upper half
// of the mixed word is the result. Any seed, zero included, gives a full-period sequence.
std::uint32_t Random::Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// 24 bits, as many as a float holds, so the result never rounds up to 1.
float Random::Value() {
    return static_cast<float>(Next() >> 8) * (1.0f / 16'777'216.0f);
}

int Random::Range(int low, int end) {
    if (end <= low) return low;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(end) - low);
    return static_cast<int>(low + static_cast<std::int64_t>((Next() * span) >> 32));
}

}  // namespace dravelin
