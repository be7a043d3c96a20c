#pragma once

#include <cstdint>
#include <iterator>

namespace dravelin {

// A seeded generator that gives the same numbers on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // The rules draw from this one, so that one seed replays a race. Art and effects use generators of their own.
    static Random& Game();
    // Replays a run: the pilot's --seed and the tests.
    static void SeedGame(std::uint64_t seed);

    std::uint32_t Next();
    // In [0, 1).
    float Value();
    float Range(float low, float high) { return low + (high - low) * Value(); }
    // From `low` up to but not including `end`; `low` when the range is empty.
    int Range(int low, int end);

    // One element of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t state_;
};

}  // namespace dravelin
