#include "game/front/menu_manager.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "game/graphics/quality_settings_applier.h"
#include "game/record/database.h"
#include "support/harness.h"

namespace dravelin {
namespace {

TEST(MenuManager, TheFirstLaunchStoresTheDeviceDefaultsOnce) {
    Database& record = Database::Instance();
    record.SetQualityLevel(0);
    record.SetResollutionLevel(0.5f);
    SceneObject::Create("Menu").Add<MenuManager>();
    EXPECT_EQ(record.QualityLevel(), ZD_QualitySettingsApplier::GetDefaultQualityLevel());
    EXPECT_FLOAT_EQ(record.ResollutionLevel(), ZD_QualitySettingsApplier::GetDefaultResolutionScale());
    EXPECT_EQ(PlainPrefs().GetInt(MenuManager::kFirstLoginKey, 0), 1);

    // Later launches keep what the player chose.
    record.SetQualityLevel(1);
    record.SetResollutionLevel(0.75f);
    SceneObject::Create("Menu Again").Add<MenuManager>();
    EXPECT_EQ(record.QualityLevel(), 1);
    EXPECT_FLOAT_EQ(record.ResollutionLevel(), 0.75f);
}

}  // namespace
}  // namespace dravelin
