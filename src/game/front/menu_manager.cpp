/*
 * Applies the saved graphics settings at start-up, after seeding them with defaults when the
 * first-login key is unset.
 */
#include "game/front/menu_manager.h"

#include "engine/prefs/preference_store.h"
#include "game/graphics/quality_settings_applier.h"
#include "game/record/database.h"

namespace dravelin {

void MenuManager::OnCreate() {
    if (PlainPrefs().GetInt(kFirstLoginKey, 0) != 0) {
        ZD_QualitySettingsApplier::ApplySavedSettings();
        return;
    }
    Database& record = Database::Instance();
    record.SetQualityLevel(ZD_QualitySettingsApplier::GetDefaultQualityLevel());
    record.SetResollutionLevel(ZD_QualitySettingsApplier::GetDefaultResolutionScale());
    ZD_QualitySettingsApplier::ApplySavedSettings();
    // Written last: a launch cut short before this line chooses the defaults again next time.
    PlainPrefs().SetInt(kFirstLoginKey, 1);
}

void MenuManager::GetDBInfo() {
    CarCustomizations = Database::Instance().CarCustomizationInfos();
}

}  // namespace dravelin
