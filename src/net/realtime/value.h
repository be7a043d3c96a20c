#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dravelin::realtime {

// One value on the realtime wire: nothing, a flag, a whole number, a float, a text or a list of values. Floats are
// always finite; a message that carries any other is dropped whole.
class Value {
public:
    using List = std::vector<Value>;
    enum class Type { None, Bool, Int, Float, Text, List };

    Value() = default;
    Value(bool flag) : value_(flag) {}
    Value(std::int32_t number) : value_(number) {}
    Value(float number) : value_(number) {}
    Value(std::string text) : value_(std::move(text)) {}
    Value(const char* text) : value_(std::string(text)) {}
    Value(List list) : value_(std::move(list)) {}

    Type GetType() const { return static_cast<Type>(value_.index()); }
    bool IsNone() const { return GetType() == Type::None; }

    // Empty when the value is of another type: a number is never read as a flag or the other way round.
    std::optional<bool> AsBool() const;
    std::optional<std::int32_t> AsInt() const;
    std::optional<float> AsFloat() const;
    const std::string* AsText() const;
    const List* AsList() const;

    // The same type and the same content; floats compare bit for bit.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int32_t, float, std::string, List> value_;
};

// Custom properties of a player or a room. Only flags, numbers and texts are kept; setting a key to None removes it.
using Properties = std::map<std::string, Value>;

// Puts `changes` into `properties`: a None removes its key.
void MergeProperties(Properties& properties, const Properties& changes);

}  // namespace dravelin::realtime
