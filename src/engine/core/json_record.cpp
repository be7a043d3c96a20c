#include "engine/core/json_record.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace dravelin {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

[[noreturn]] void Unusable(const Json& json, std::string_view wanted) {
    throw JsonError(fmt::format("JSON: {} cannot be read as {}", json.Dump().substr(0, 80), wanted));
}

// Stops at the ends of [lowest, highest]; a fraction rounds to the even neighbour on a tie.
std::int64_t SaturateNumber(double value, std::int64_t lowest, std::int64_t highest) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    value = std::nearbyint(value);
    if (std::isnan(value)) return 0;
    if (value >= kTwoTo63) return highest;
    if (value < -kTwoTo63) return lowest;
    return std::clamp(static_cast<std::int64_t>(value), lowest, highest);
}

std::optional<double> NumberOf(const Json& json) {
    if (json.IsNumber()) return json.AsNumber();
    if (json.IsBool()) return json.AsBool() ? 1 : 0;
    if (json.IsText()) return ParseNumber(json.AsText());
    return std::nullopt;
}

std::string ShortText(double value) {
    return fmt::format("{}", value);
}

}  // namespace

const Json* JsonMembers::Lookup(std::string_view name) const {
    if (!source_->IsObject()) return nullptr;
    if (const Json* exact = source_->Find(name)) return exact;
    const Json::Object& members = source_->AsObject();
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (SameIgnoringCase(member->first, name)) return &member->second;
    }
    return nullptr;
}

void JsonMembers::Put(std::string_view name, Json value) {
    if (value.IsNull() && nulls_ == JsonNulls::LeaveOut) return;
    written_.emplace_back(std::string(name), std::move(value));
}

namespace json_detail {

bool ReadBool(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsText()) {
        const std::string lower = ToLower(Trim(json.AsText()));
        if (lower == "true") return true;
        if (lower == "false") return false;
    }
    if (const std::optional<double> number = NumberOf(json)) return *number != 0;
    Unusable(json, "a flag");
}

std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::int64_t highest) {
    if (json.IsInteger()) return std::clamp(json.AsInteger(), lowest, highest);
    if (json.IsText()) {
        // Whole numbers as text keep every digit, which a double would not.
        if (const std::optional<long long> whole = ParseInteger(json.AsText())) {
            return std::clamp<std::int64_t>(*whole, lowest, highest);
        }
    }
    if (const std::optional<double> number = NumberOf(json)) return SaturateNumber(*number, lowest, highest);
    Unusable(json, "a whole number");
}

double ReadNumber(const Json& json, double largest) {
    if (const std::optional<double> number = NumberOf(json)) return std::clamp(*number, -largest, largest);
    Unusable(json, "a number");
}

std::string ReadText(const Json& json) {
    if (json.IsText()) return json.AsText();
    if (json.IsNull()) return "";
    if (json.IsInteger()) return std::to_string(json.AsInteger());
    if (json.IsNumber()) return ShortText(json.AsNumber());
    if (json.IsBool()) return json.AsBool() ? "true" : "false";
    Unusable(json, "a text");
}

DateTime ReadDate(const Json& json) {
    if (json.IsText()) {
        if (const std::optional<DateTime> date = DateTime::Parse(json.AsText())) return *date;
    }
    Unusable(json, "a date");
}

Vec3 ReadVector(const Json& json) {
    json.AsObject();
    Vec3 vector;
    JsonMembers members(json);
    members("x", vector.x), members("y", vector.y), members("z", vector.z);
    return vector;
}

Json WriteVector(Vec3 vector) {
    return Json::Object{{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

std::string ScrambledText(double value) {
    return ShortText(value);
}

std::string ScrambledText(Vec2 value) {
    return fmt::format("({}, {})", FormatFixed(value.x, 2), FormatFixed(value.y, 2));
}

std::string ScrambledText(Vec3 value) {
    return fmt::format("({}, {}, {})", FormatFixed(value.x, 2), FormatFixed(value.y, 2), FormatFixed(value.z, 2));
}

void LogUnreadableScrambled() {
    Log::Error("Code not implemented yet!");
}

}  // namespace json_detail
}  // namespace dravelin
