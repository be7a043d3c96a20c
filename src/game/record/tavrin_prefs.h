#pragma once

#include <string>
#include <string_view>

namespace dravelin {

// The protected preference store, as the player record sees it. What is written is readable at once and lasts from
// the next Save on.
struct TavrinPrefs {
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static bool Save();
};

}  // namespace dravelin
