/*
 * Typed getters that answer only for the type held, equality of values and the merging of property
 * changes.
 */
#include "net/realtime/value.h"

#include <cstring>

namespace dravelin::realtime {

std::optional<bool> Value::AsBool() const {
    if (const bool* flag = std::get_if<bool>(&value_)) return *flag;
    return std::nullopt;
}

std::optional<std::int32_t> Value::AsInt() const {
    if (const std::int32_t* number = std::get_if<std::int32_t>(&value_)) return *number;
    return std::nullopt;
}

std::optional<float> Value::AsFloat() const {
    if (const float* number = std::get_if<float>(&value_)) return *number;
    return std::nullopt;
}

// Points into this value, so it must not be used after the value is changed or destroyed.
const std::string* Value::AsText() const {
    return std::get_if<std::string>(&value_);
}

const Value::List* Value::AsList() const {
    return std::get_if<List>(&value_);
}

bool Value::operator==(const Value& other) const {
    if (value_.index() != other.value_.index()) return false;
    // Bit for bit, 0.0f and -0.0f differ although == calls them equal. List elements are compared
    // through this operator too, so floats inside lists follow the same rule.
    if (const float* number = std::get_if<float>(&value_)) {
        const float theirs = *std::get_if<float>(&other.value_);
        return std::memcmp(number, &theirs, sizeof theirs) == 0;
    }
    return value_ == other.value_;
}

void MergeProperties(Properties& properties, const Properties& changes) {
    // {a: 1, b: 2} with the changes {a: None, c: 3} becomes {b: 2, c: 3}.
    for (const auto& [key, value] : changes) {
        if (value.IsNone())
            properties.erase(key);
        else
            properties[key] = value;
    }
}

}  // namespace dravelin::realtime
