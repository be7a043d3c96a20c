/*
 * Passes each call on to the protected preference store and keeps no state, so a key written here
 * is also seen by StoredJson, which reads the same store.
 */
#include "game/record/tavrin_prefs.h"

#include "engine/prefs/preference_store.h"

namespace dravelin {

int TavrinPrefs::GetInt(std::string_view key, int fallback) {
    return ProtectedPrefs().GetInt(key, fallback);
}

float TavrinPrefs::GetFloat(std::string_view key, float fallback) {
    return ProtectedPrefs().GetFloat(key, fallback);
}

std::string TavrinPrefs::GetString(std::string_view key, std::string_view fallback) {
    return ProtectedPrefs().GetString(key, fallback);
}

bool TavrinPrefs::HasKey(std::string_view key) {
    return ProtectedPrefs().HasKey(key);
}

void TavrinPrefs::SetInt(std::string_view key, int value) {
    ProtectedPrefs().SetInt(key, value);
}

void TavrinPrefs::SetFloat(std::string_view key, float value) {
    ProtectedPrefs().SetFloat(key, value);
}

// Taken by value and moved on, so a caller giving up its string avoids a copy.
void TavrinPrefs::SetString(std::string_view key, std::string value) {
    ProtectedPrefs().SetString(key, std::move(value));
}

// Hands back the store's own result.
bool TavrinPrefs::Save() {
    return ProtectedPrefs().Save();
}

}  // namespace dravelin
