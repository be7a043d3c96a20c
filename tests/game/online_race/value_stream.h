/*
 * Keeps serialized values in memory, so that what one object writes can be read back by another in
 * the same order after Rewind.
 */
#pragma once

#include <vector>

#include "game/car/mod_stream.h"

namespace dravelin::test {

// Values as the wire carries them, in order.
class ValueStream : public ModStream {
public:
    std::vector<float> values;
    std::size_t next = 0;
    bool writing = true;
    bool failed = false;

    bool IsWriting() const override { return writing; }
    void Serialize(std::int32_t& value) override {
        // Whole numbers travel as floats, which is exact up to 2^24.
        float f = static_cast<float>(value);
        Serialize(f);
        if (!writing) value = static_cast<std::int32_t>(f);
    }
    void Serialize(float& value) override {
        if (writing) {
            values.push_back(value);
        } else if (next < values.size()) {
            value = values[next++];
        } else {
            // Reading past the end leaves the caller's value as it was.
            failed = true;
        }
    }
    bool Failed() const override { return failed; }
    void Rewind() {
        writing = false;
        next = 0;
    }
};

}  // namespace dravelin::test
