#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace dravelin {

// Marks where the driver's views sit on a car model: on the hood, and a second one that leans with the car. A model
// without marks may name the objects instead.
class CameraAnchor : public Component {
public:
    enum class Kind { Hood, SecondHood };
    static constexpr std::string_view kHoodName = "Hood Camera";
    static constexpr std::string_view kSecondHoodName = "Cockpit Camera";
    Kind kind = Kind::Hood;
};

}  // namespace dravelin
