/*
 * Covers two small menu services through the state they leave behind: MenuManager writes quality
 * defaults into the Database record, and ApplicationKit passes links on to Links. Adding a
 * MenuManager to an active object is enough to run its launch step, with no frame in between.
 */
#include "game/front/menu_manager.h"

#include "engine/host/links.h"
#include "game/front/application_kit.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "game/graphics/quality_settings_applier.h"
#include "game/record/database.h"
#include "support/harness.h"

namespace dravelin {
namespace {

TEST(MenuManager, TheFirstLaunchStoresTheDeviceDefaultsOnce) {
    Database& record = Database::Instance();
    // Both values are set beforehand so that the first launch has something to overwrite. It then
    // stores 1 under kFirstLoginKey, and the second MenuManager below finds that mark and leaves 1
    // and 0.75 alone.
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

TEST(ApplicationKit, OpensOnlyWebAndMailLinks) {
    std::vector<std::string> opened;
    // The replaced opener records each address that gets past the kit's filter and opens nothing.
    Links::SetOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    ApplicationKit& kit = SceneObject::Create("Kit").Add<ApplicationKit>();
    kit.OpenURL("https://example.org/help");
    kit.OpenURL("file:///etc/passwd");
    kit.OpenURL("mailto:support@example.org");
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/help", "mailto:support@example.org"));
}

}  // namespace
}  // namespace dravelin
