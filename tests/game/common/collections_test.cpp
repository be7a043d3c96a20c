/*
 * Checks small helpers for maps, arrays, shuffling and a dictionary saved as two lists. The
 * shuffle tests rely on equal seeds giving equal draws, so no test depends on chance.
 */
#include <map>

#include "game/common/dictionaries.h"
#include "game/common/enumerables.h"
#include "game/common/list_backed_dictionary.h"
#include "game/common/random_extensions.h"
#include "support/harness.h"

namespace dravelin {
namespace {

TEST(Dictionaries, AddOrChangeTellsWhetherTheKeyWasNew) {
    std::map<std::string, int> fuel;
    EXPECT_TRUE(Dictionaries::AddOrChange(fuel, "Skala", 3));
    EXPECT_FALSE(Dictionaries::AddOrChange(fuel, "Skala", 8));
    // The second call reports false but still replaces the 3 with 8.
    EXPECT_EQ(fuel, (std::map<std::string, int>{{"Skala", 8}}));
}

TEST(Enumerables, AddMakesANewArrayAndLeavesTheGivenOne) {
    const std::vector<std::string> none;
    EXPECT_EQ(Enumerables::Add(none, {std::string("OnceLifetimeIntro")}).size(), 1u);
    const std::vector<int> given = {1, 2};
    EXPECT_EQ(Enumerables::Add(given, {3, 4}), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(given, (std::vector<int>{1, 2}));
}

TEST(RandomExtensions, OneGeneratorStateGivesOneOrder) {
    const std::vector<int> ordered = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> first = ordered, second = ordered;
    Random a(42), b(42);
    RandomExtensions::Shuffle(a, first);
    RandomExtensions::Shuffle(b, second);
    EXPECT_EQ(first, second);
    // Holds for this seed; a shuffle may in principle return the order it was given.
    EXPECT_NE(first, ordered);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), ordered.begin()));
}

// The one draw for two elements is in [0, 2): 0 swaps them, 1 leaves them.
TEST(RandomExtensions, TwoElementsSwapExactlyWhenTheDrawIsZero) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        // The witness has the same seed, so its first draw is the one the shuffler uses, and it
        // foretells the result.
        Random shuffler(seed), witness(seed);
        std::vector<char> pair = {'a', 'b'};
        RandomExtensions::Shuffle(shuffler, pair);
        const bool swapped = witness.Range(0, 2) == 0;
        const std::vector<char> expected = swapped ? std::vector<char>{'b', 'a'} : std::vector<char>{'a', 'b'};
        EXPECT_EQ(pair, expected) << seed;
    }
    Random random(7);
    std::vector<int> one = {5};
    RandomExtensions::Shuffle(random, one);
    // A single element must come through unharmed, as there is nothing to swap it with.
    EXPECT_EQ(one, std::vector<int>{5});
}

struct Table : ListBackedDictionary<std::string, int> {};

TEST(ListBackedDictionary, LoadingRebuildsPairByPairTheLaterDuplicateWinning) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<int> values;
        std::map<std::string, int> loaded;
    };
    // In the first case A is set to 1, then B to 2, then A again to 3. Where the lists differ in
    // length, the surplus keys or values are dropped.
    const Case cases[] = {
        {{"A", "B", "A"}, {1, 2, 3}, {{"A", 3}, {"B", 2}}},
        {{"A", "B"}, {1}, {{"A", 1}}},
        {{"A"}, {1, 2}, {{"A", 1}}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        Table table;
        // An entry from before the load must be gone afterwards; loading replaces the map and does
        // not merge into it.
        table.Map()["stale"] = 9;
        table.keyData = c.keys;
        table.valueData = c.values;
        table.OnAfterDeserialize();
        EXPECT_EQ(table.Map(), c.loaded);
    }
}

TEST(ListBackedDictionary, SavingWritesEveryEntryAsAPair) {
    Table table;
    // Left over from an earlier save. If the lists were not cleared first, "old" would stand
    // before A and push keys and values out of step.
    table.keyData = {"old"};
    table.Map() = {{"A", 1}, {"B", 2}};
    table.OnBeforeSerialize();
    EXPECT_EQ(table.keyData, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(table.valueData, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace dravelin
