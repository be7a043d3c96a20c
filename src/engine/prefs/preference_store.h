#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace dravelin {

class StoreFile;

// Integers, floats and texts by key. What is written can be read at once, and lasts from the next Save on.
// Reading a key that holds another kind of value gives the fallback.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    PreferenceStore();
    ~PreferenceStore();

    // With a key file, names and values are enciphered under the key in it, which is made when there is none.
    // A store that is damaged or cannot be deciphered is moved aside, and an empty one takes its place.
    void Open(const std::string& path, const std::string& keyPath = {});
    // Why the last Open left the store in memory alone, with nothing read and nothing to be saved; empty when it
    // opened.
    const std::string& OpenFailure() const { return openFailure_; }

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // Without the copy; null when absent. Good until the next write.
    const std::string* FindString(std::string_view key) const;
    bool HasKey(std::string_view key) const { return values_.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // All changes since the last save, or none of them. A failure is logged, and the next save tries again.
    bool Save();

private:
    void Set(std::string_view key, Value value);

    Values values_;
    std::set<std::string> changed_;
    std::unique_ptr<StoreFile> file_;
    std::string openFailure_;
};

// For settings. Also saved on pause and on quit.
PreferenceStore& PlainPrefs();
// For progress. Enciphered, and saved only when asked.
PreferenceStore& ProtectedPrefs();

// Opens both in the data folder. Throws std::runtime_error with one sentence for the player when the progress cannot
// be opened (a full disk, a key that cannot be read): the game would otherwise start on an empty record.
void OpenPreferenceStores();

}  // namespace dravelin
