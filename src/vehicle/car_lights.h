#pragma once

#include <cstdint>

namespace dravelin {

enum class IndicatorState : std::uint8_t { Off, Left, Right, All };

// The switches of a car's lamps.
struct CarLightSwitches {
    bool lowBeam = false;
    bool highBeam = false;
    IndicatorState indicators = IndicatorState::Off;
};

}  // namespace dravelin
