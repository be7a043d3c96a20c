#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_record.h"

namespace dravelin {

// Records to JSON text and back, the same way everywhere: nulls left out, lists and maps replaced on reading,
// scrambled values as plain JSON values. Reading never throws.
class Utils {
public:
    // Compact, or indented by two spaces a level.
    template <class T>
    static std::string ToJson(const T& value, bool pretty = false) {
        return EncodeJson(value).Dump(pretty);
    }

    // The fallback for text that is not JSON or does not fit T, with one "FromJson Error: " line in the log.
    template <class T>
    static T FromJson(std::string_view text, T fallback = T{}) {
        std::optional<T> read = TryFromJson<T>(text);
        return read ? std::move(*read) : std::move(fallback);
    }

    // Nothing, and the same log line, where FromJson gives its fallback.
    template <class T>
    static std::optional<T> TryFromJson(std::string_view text) {
        try {
            return DecodeJson<T>(Json::Parse(text));
        } catch (const std::exception& error) {
            LogReadFailure(error.what(), text);
            return std::nullopt;
        }
    }

    // Any JSON text, indented; text that is not JSON comes back as it is.
    static std::string JsonToPretty(std::string_view text);

    static void LogReadFailure(std::string_view reason, std::string_view text);
};

// The same writing, for code that reads better as value-first.
struct JsonExtensions {
    template <class T>
    static std::string ToJson(const T& value, bool pretty = false) {
        return Utils::ToJson(value, pretty);
    }
};

}  // namespace dravelin
