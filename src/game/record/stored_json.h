#pragma once

#include <optional>
#include <string>

#include "engine/core/text.h"
#include "engine/prefs/preference_store.h"
#include "game/record/utils.h"

namespace dravelin {

// A value kept as compact JSON text under one key of the protected store. Some are read every frame, so the text last
// parsed is kept beside its value: reading the same text again costs a comparison and a copy. Each read is a copy of
// its own, and only what is written back is stored.
template <class T>
class StoredJson {
public:
    explicit StoredJson(std::string key) : key_(std::move(key)) {}

    // Nothing for a key that is absent or blank, or whose text does not read as T (logged once for each such text).
    std::optional<T> Read() const {
        const std::string* text = ProtectedPrefs().FindString(key_);
        if (!text || Trim(*text).empty()) return std::nullopt;
        if (!parsedText_ || *parsedText_ != *text) {
            parsed_ = Utils::TryFromJson<T>(*text);
            parsedText_ = *text;
        }
        return parsed_;
    }

    void Write(const T& value) const { ProtectedPrefs().SetString(key_, Utils::ToJson(value)); }

    const std::string& Key() const { return key_; }

private:
    std::string key_;
    mutable std::optional<std::string> parsedText_;
    mutable std::optional<T> parsed_;
};

}  // namespace dravelin
