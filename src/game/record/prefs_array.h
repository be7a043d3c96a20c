#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

// Arrays kept as JSON text under one key of the protected store. A key that is absent or does not hold an array reads
// as an empty one.
struct PrefsArray {
    static std::vector<std::string> GetString(std::string_view key);
    static void SetString(std::string_view key, const std::vector<std::string>& array);
    static std::vector<float> GetFloat(std::string_view key);
    static void SetFloat(std::string_view key, const std::vector<float>& array);
    static std::vector<int> GetInt(std::string_view key);
    static void SetInt(std::string_view key, const std::vector<int>& array);
};

}  // namespace dravelin
