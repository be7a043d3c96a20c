#pragma once

#include <limits>
#include <map>

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/core/scrambled.h"
#include "engine/core/vector.h"

// Records to JSON and back. A record lists its members once, and the list serves both directions:
//
//     struct Tank {
//         int units = 10;
//         std::optional<std::string> owner;
//         void Members(JsonMembers& member) { member("units", units), member("owner", owner); }
//     };
//
// A member that may be null is a std::optional. On reading, missing members keep their values, unknown ones are
// skipped, lists and maps are replaced, and a null leaves a text, list, map or record as it was constructed.

namespace dravelin {

enum class JsonNulls { LeaveOut, Write };

template <class T>
Json EncodeJson(const T& value, JsonNulls nulls = JsonNulls::LeaveOut);

// Throws JsonError when the value does not fit.
template <class T>
T DecodeJson(const Json& json);

class JsonMembers {
public:
    explicit JsonMembers(const Json& source) : source_(&source) {}
    explicit JsonMembers(JsonNulls nulls) : nulls_(nulls) {}

    bool IsReading() const { return source_ != nullptr; }

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (!IsReading()) {
            Put(name, EncodeJson(value, nulls_));
        } else if (const Json* found = Lookup(name)) {
            constexpr bool kTakesNull = std::is_scalar_v<T> || requires {
                value.has_value();
            };
            if (kTakesNull || !found->IsNull()) value = DecodeJson<T>(*found);
        }
    }

    Json TakeWritten() { return std::move(written_); }

private:
    // By the exact name, else ignoring case.
    const Json* Lookup(std::string_view name) const;
    void Put(std::string_view name, Json value);

    const Json* source_ = nullptr;
    JsonNulls nulls_ = JsonNulls::LeaveOut;
    Json::Object written_;
};

namespace json_detail {

// Numbers, flags and texts are read leniently: "12" is 12, 2.5 is 2, 1 is true, 7 is "7".
bool ReadBool(const Json& json);
std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::int64_t highest);
double ReadNumber(const Json& json, double largest);
std::string ReadText(const Json& json);
DateTime ReadDate(const Json& json);
Vec3 ReadVector(const Json& json);
Json WriteVector(Vec3 vector);

std::string ScrambledText(double value);
std::string ScrambledText(Vec2 value);
std::string ScrambledText(Vec3 value);
void LogUnreadableScrambled();

template <class T, template <class...> class Family>
inline constexpr bool kIs = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIs<Family<Args...>, Family> = true;

// The scrambled kinds that travel as plain values. Any other is written as its text and cannot be read back.
template <class T>
inline constexpr bool kTravelsPlain =
    std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, std::string>;

}  // namespace json_detail

template <class T>
Json EncodeJson(const T& value, [[maybe_unused]] JsonNulls nulls) {
    using namespace json_detail;
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (kIs<T, Scrambled>) {
        using Plain = decltype(value.Value());
        if constexpr (kTravelsPlain<Plain>) {
            return value.Value();
        } else if constexpr (std::is_integral_v<Plain>) {
            return std::to_string(value.Value());
        } else {
            return ScrambledText(value.Value());
        }
    } else if constexpr (kIs<T, std::optional>) {
        return value ? EncodeJson(*value, nulls) : Json();
    } else if constexpr (kIs<T, std::vector>) {
        Json::Array array;
        for (const auto& element : value) array.push_back(EncodeJson(element, nulls));
        return array;
    } else if constexpr (kIs<T, std::map>) {
        Json::Object object;
        for (const auto& [key, element] : value) object.emplace_back(key, EncodeJson(element, nulls));
        return object;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return value.ToIso();
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return WriteVector(value);
    } else if constexpr (std::is_constructible_v<Json, T>) {
        return Json(value);
    } else {
        JsonMembers members(nulls);
        const_cast<T&>(value).Members(members);  // Writing only reads the members.
        return members.TakeWritten();
    }
}

template <class T>
T DecodeJson(const Json& json) {
    using namespace json_detail;
    if constexpr (std::is_same_v<T, Json>) {
        return json;
    } else if constexpr (std::is_same_v<T, bool>) {
        return ReadBool(json);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(DecodeJson<int>(json));
    } else if constexpr (std::is_integral_v<T>) {
        // An unsigned 64-bit member reads up to the largest signed value, which the reader can hold.
        constexpr auto kHighest = static_cast<std::int64_t>(
            std::min<std::uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<std::int64_t>::max()));
        return static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), kHighest));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(ReadNumber(json, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadText(json);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return ReadDate(json);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return ReadVector(json);
    } else if constexpr (kIs<T, Scrambled>) {
        using Plain = decltype(T().Value());
        if (json.IsNull()) return T();
        if constexpr (kTravelsPlain<Plain>) {
            return DecodeJson<Plain>(json);
        } else {
            LogUnreadableScrambled();
            return T();
        }
    } else if constexpr (kIs<T, std::optional>) {
        return json.IsNull() ? T() : T(DecodeJson<typename T::value_type>(json));
    } else if constexpr (kIs<T, std::vector>) {
        T list;
        for (const Json& element : json.AsArray()) list.push_back(DecodeJson<typename T::value_type>(element));
        return list;
    } else if constexpr (kIs<T, std::map>) {
        T map;
        for (const auto& [key, element] : json.AsObject()) map[key] = DecodeJson<typename T::mapped_type>(element);
        return map;
    } else {
        json.AsObject();
        T record{};
        JsonMembers members(json);
        record.Members(members);
        return record;
    }
}

}  // namespace dravelin
