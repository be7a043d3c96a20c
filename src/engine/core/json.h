#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace dravelin {

// Text that is not JSON, or JSON that does not have the shape asked of it.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A JSON value whose members keep their order. For records, see json_record.h.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    static constexpr std::size_t kMaxTextBytes = 4 << 20;
    static constexpr std::size_t kMaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral Integer>
    Json(Integer value) : value_(static_cast<std::int64_t>(value)) {}
    // Written by its shortest text: 0.2f is "0.2".
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array value);
    Json(Object value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    // Throws JsonError, also for text beyond the two limits.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    // Compact, or indented by two spaces a level. Bytes that are not UTF-8 become U+FFFD.
    std::string Dump(bool pretty = false) const;

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value_); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
    bool IsText() const { return std::holds_alternative<std::string>(value_); }
    bool IsArray() const { return std::holds_alternative<Array>(value_); }
    bool IsObject() const { return std::holds_alternative<Object>(value_); }

    // Each throws JsonError for a value of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    // Null when there is no such member, or this is no object. Of two with one name, the later counts.
    const Json* Find(std::string_view name) const;
    // A null value in the same cases.
    const Json& operator[](std::string_view name) const;
    // Replaces the member or appends it; a null value becomes an object first.
    void Set(std::string_view name, Json value);

    bool operator==(const Json& other) const;

private:
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace dravelin
