#pragma once

#include <cstdint>
#include <string>

#include "net/realtime/value.h"

namespace dravelin::realtime {

// The values that the owner of a networked object writes for one observed component, read back by the other clients
// in the same order. A reader that asks for a type other than the one written, or for more values than were written,
// gets false and leaves its target as it was; from then on the stream is failed and reads nothing more.
class StateStream {
public:
    // A stream to write into.
    StateStream() = default;
    // A stream to read from.
    explicit StateStream(Value::List values) : values_(std::move(values)), writing_(false) {}

    bool IsWriting() const { return writing_; }
    bool IsReading() const { return !writing_; }

    void Write(bool value) { Push(Value(value)); }
    void Write(std::int32_t value) { Push(Value(value)); }
    void Write(float value) { Push(Value(value)); }
    void Write(std::string value) { Push(Value(std::move(value))); }

    bool Read(bool& value);
    bool Read(std::int32_t& value);
    bool Read(float& value);
    bool Read(std::string& value);

    // Writes the value when writing, reads into it when reading.
    template <class T>
    bool Serialize(T& value) {
        if (!writing_) return Read(value);
        Write(value);
        return true;
    }

    // Reading: nothing failed and every value written has been read. A reader that changes its state only when the
    // stream is complete takes all of an update or none of it.
    bool Complete() const { return !failed_ && next_ == values_.size(); }
    bool Failed() const { return failed_; }

    const Value::List& Values() const { return values_; }
    Value::List TakeValues() { return std::move(values_); }

private:
    void Push(Value value);
    const Value* Next(Value::Type type);

    Value::List values_;
    std::size_t next_ = 0;
    bool writing_ = true;
    bool failed_ = false;
};

}  // namespace dravelin::realtime
