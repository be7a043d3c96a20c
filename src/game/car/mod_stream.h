#pragma once

#include <cstdint>

namespace dravelin {

// The values a networked component sends at the network's rate, or reads in the same order on the other side.
class ModStream {
public:
    virtual ~ModStream() = default;
    virtual bool IsWriting() const = 0;
    virtual void Serialize(std::int32_t& value) = 0;
    virtual void Serialize(float& value) = 0;
    // Reading: a value was missing or of another type, so what was read is not to be used.
    virtual bool Failed() const { return false; }
};

}  // namespace dravelin
