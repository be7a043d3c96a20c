/*
 * Walks through the configured car order and checks that each car has a shown name, different from
 * its key and from every other car's.
 */
#include "game/common/car_display_names.h"

#include <set>

#include "game/record/game_config.h"
#include "support/harness.h"

namespace dravelin {
namespace {

TEST(CarDisplayNames, EveryCatalogueCarHasANameOfItsOwn) {
    std::set<std::string> names;
    for (const std::string& car : GameConfig::CarOrder()) {
        const std::string shown = CarDisplayName(car);
        // An unknown key comes back unchanged, so this catches a car that was never given a name.
        EXPECT_NE(shown, car);
        EXPECT_FALSE(shown.empty());
        EXPECT_TRUE(names.insert(shown).second) << shown << " is shown for two cars";
    }
    EXPECT_EQ(names.size(), GameConfig::CarOrder().size());
    EXPECT_EQ(CarDisplayName("Prototype"), "Prototype");
}

}  // namespace
}  // namespace dravelin
