#include "game/record/prefs_array.h"

#include <map>
#include <optional>

#include "game/record/stored_json.h"

namespace dravelin {
namespace {

// One parsed copy for each key, so that arrays read every frame are not parsed every frame.
template <class Element>
const StoredJson<std::vector<Element>>& Stored(std::string_view key) {
    static std::map<std::string, StoredJson<std::vector<Element>>, std::less<>> byKey;
    auto found = byKey.find(key);
    if (found == byKey.end()) found = byKey.emplace(std::string(key), std::string(key)).first;
    return found->second;
}

template <class Element>
std::vector<Element> Get(std::string_view key) {
    return Stored<Element>(key).Read().value_or(std::vector<Element>{});
}

template <class Element>
void Set(std::string_view key, const std::vector<Element>& array) {
    Stored<Element>(key).Write(array);
}

}  // namespace

std::vector<std::string> PrefsArray::GetString(std::string_view key) {
    // A null in the text is read as an empty name rather than spoiling the whole array.
    std::vector<std::string> names;
    for (std::optional<std::string>& name : Get<std::optional<std::string>>(key)) {
        names.push_back(name ? std::move(*name) : std::string());
    }
    return names;
}

void PrefsArray::SetString(std::string_view key, const std::vector<std::string>& array) {
    Set(key, array);
}

std::vector<float> PrefsArray::GetFloat(std::string_view key) {
    return Get<float>(key);
}

void PrefsArray::SetFloat(std::string_view key, const std::vector<float>& array) {
    Set(key, array);
}

std::vector<int> PrefsArray::GetInt(std::string_view key) {
    return Get<int>(key);
}

void PrefsArray::SetInt(std::string_view key, const std::vector<int>& array) {
    Set(key, array);
}

}  // namespace dravelin
