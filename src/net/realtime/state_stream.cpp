/*
 * Values go in through Push and come out through Next, the one place that checks direction, count
 * and type, so each Read may dereference what the typed getter returns without a test.
 */
#include "net/realtime/state_stream.h"

namespace dravelin::realtime {

void StateStream::Push(Value value) {
    if (writing_) values_.push_back(std::move(value));
}

const Value* StateStream::Next(Value::Type type) {
    // A mismatch is final: if an Int was written, Read(float&) fails without moving on, and a
    // later Read(std::int32_t&) of it fails too.
    if (writing_ || failed_ || next_ >= values_.size() || values_[next_].GetType() != type) {
        failed_ = true;
        return nullptr;
    }
    return &values_[next_++];
}

bool StateStream::Read(bool& value) {
    const Value* next = Next(Value::Type::Bool);
    if (next) value = *next->AsBool();
    return next != nullptr;
}

bool StateStream::Read(std::int32_t& value) {
    const Value* next = Next(Value::Type::Int);
    if (next) value = *next->AsInt();
    return next != nullptr;
}

bool StateStream::Read(float& value) {
    const Value* next = Next(Value::Type::Float);
    if (next) value = *next->AsFloat();
    return next != nullptr;
}

bool StateStream::Read(std::string& value) {
    const Value* next = Next(Value::Type::Text);
    if (next) value = *next->AsText();
    return next != nullptr;
}

}  // namespace dravelin::realtime
