/*
 * Connects scene controls to stored values. The privacy answer goes to the record, while the three
 * setters write to plain preferences under the key set on this component, so each instance serves
 * one key.
 */
#include "game/account/set_database_value.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "game/record/database.h"

namespace dravelin {

void SetDatabaseValue::CheckPrivacy() {
    if (privacyPanel) privacyPanel->SetActive(!Database::Instance().IsPrivacyPolicyAccepted());
}

void SetDatabaseValue::SetPrivacy() {
    // Stores the answer only; the panel stays as it is until CheckPrivacy runs again.
    Database::Instance().SetIsPrivacyPolicyAccepted(true);
}

void SetDatabaseValue::SetInt(int value) {
    PlainPrefs().SetInt(PrefsKey, value);
}

void SetDatabaseValue::SetFloat(float value) {
    PlainPrefs().SetFloat(PrefsKey, value);
}

void SetDatabaseValue::SetString(const std::string& value) {
    PlainPrefs().SetString(PrefsKey, value);
}

}  // namespace dravelin
