/*
 * Checks that a seeded Random repeats a fixed sequence and keeps its ranges half-open, and that a
 * Scrambled value reads back intact without lying in memory as plain bytes. The two subjects meet
 * in the scramble keys: they must come from somewhere other than the shared game generator, or
 * hiding a value would shift a seeded game's numbers. SeedGame resets that shared generator, so a
 * test that depends on its numbers seeds it first.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "engine/core/scrambled.h"
#include "engine/core/vector.h"

namespace dravelin {
namespace {

TEST(Random, SameSeedSameNumbersOnEveryMachine) {
    Random random(42);
    // Literal numbers tie down the algorithm itself: a change to it would still let two equal
    // seeds agree with each other, but not with these.
    const std::uint32_t expected[] = {3184996902u, 686809907u, 1196582743u, 1478287871u, 163338330u};
    for (std::uint32_t number : expected) EXPECT_EQ(random.Next(), number);

    Random::SeedGame(7);
    const std::uint32_t first = Random::Game().Next();
    const float second = Random::Game().Value();
    Random::SeedGame(7);
    EXPECT_EQ(Random::Game().Next(), first);
    EXPECT_EQ(Random::Game().Value(), second);
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random random(1);
    int seen[5] = {};
    for (int i = 0; i < 10'000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        const float ranged = random.Range(-2.0f, 3.0f);
        ASSERT_GE(ranged, -2.0f);
        ASSERT_LT(ranged, 3.0f);
        const int whole = random.Range(10, 15);
        ASSERT_GE(whole, 10);
        ASSERT_LT(whole, 15);
        ++seen[whole - 10];
        // The span from INT_MIN to INT_MAX is 4,294,967,295, more than an int can hold, so the
        // width must not be worked out in int.
        const int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    // Roughly even: each of five values near 2000 of 10,000.
    for (int count : seen) EXPECT_NEAR(count, 2000, 200);
    // An empty or reversed range gives back its first bound.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, -3), 4);
    const int list[] = {9};
    EXPECT_EQ(random.Pick(list), 9);
}

// Looks only at the object's own bytes. Memory it points to, such as a long string's buffer, lies
// outside sizeof and is not searched.
template <class T>
bool MemoryHolds(const Scrambled<T>& scrambled, const T& plain) {
    const auto* begin = reinterpret_cast<const char*>(&scrambled);
    const auto* end = begin + sizeof(scrambled);
    const auto* pattern = reinterpret_cast<const char*>(&plain);
    return std::search(begin, end, pattern, pattern + sizeof(plain)) != end;
}

TEST(Scrambled, BehavesAsTheValueButDoesNotHoldIt) {
    const Scrambled<int> cash = 123'456'789;
    EXPECT_EQ(cash.Value(), 123'456'789);
    EXPECT_EQ(cash + 1, 123'456'790);
    EXPECT_FALSE(MemoryHolds(cash, 123'456'789));

    const Scrambled<double> ratio = 0.125;
    EXPECT_EQ(ratio.Value(), 0.125);
    EXPECT_FALSE(MemoryHolds(ratio, 0.125));

    const Scrambled<Vec3> position = Vec3{1, 2, 3};
    EXPECT_EQ(position.Value(), (Vec3{1, 2, 3}));

    const std::string name = "a player name longer than any small-string buffer";
    const Scrambled<std::string> scrambledName = name;
    EXPECT_EQ(scrambledName.Value(), name);

    Scrambled<int> copied = cash;
    EXPECT_EQ(copied.Value(), cash.Value());
    copied = 5;
    EXPECT_EQ(copied.Value(), 5);
}

TEST(Scrambled, KeysDoNotDrawFromTheGameGenerator) {
    Random::SeedGame(99);
    // Starts from the same seed as the game's generator, so a single draw made while building a or
    // b would put the two out of step.
    Random replay(99);
    const Scrambled<int> a = 1, b = 1;
    EXPECT_EQ(a + b, 2);
    EXPECT_EQ(Random::Game().Next(), replay.Next());
    EXPECT_NE(NextScrambleKey(), NextScrambleKey());

    std::string bytes = "some bytes to hide";
    const std::uint64_t key = NextScrambleKey();
    // Scrambling is its own inverse: the same key applied a second time brings the bytes back.
    Scramble(bytes, key);
    EXPECT_NE(bytes, "some bytes to hide");
    Scramble(bytes, key);
    EXPECT_EQ(bytes, "some bytes to hide");
}

}  // namespace
}  // namespace dravelin
