#pragma once

#include "engine/scene/component.h"

namespace dravelin {

// Marks where the driver's views sit on a car model: on the hood, and a second one that leans with the car.
class CameraAnchor : public Component {
public:
    enum class Kind { Hood, SecondHood };
    Kind kind = Kind::Hood;
};

}  // namespace dravelin
