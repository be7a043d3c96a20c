#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravelin {

// Hides the names and values of a store. A name becomes a keyed hash, so the same name finds the same row again; the
// real name travels inside the sealed value, which also carries the kind, so a row cannot be moved to another name.
class StoreCipher {
public:
    static constexpr std::size_t kKeyBytes = 32;

    struct Entry {
        std::string name;
        int kind = 0;
        std::string value;
    };

    // The key must hold kKeyBytes bytes.
    explicit StoreCipher(std::string_view key);
    ~StoreCipher();
    StoreCipher(const StoreCipher&) = delete;
    StoreCipher& operator=(const StoreCipher&) = delete;

    std::string StoredName(std::string_view name) const;
    std::string Seal(const Entry& entry) const;
    // Nothing when the bytes were not sealed under this key for that stored name.
    std::optional<Entry> Unseal(std::string_view storedName, std::string_view sealed) const;

private:
    std::string sealKey_;
    std::string nameKey_;
};

}  // namespace dravelin
