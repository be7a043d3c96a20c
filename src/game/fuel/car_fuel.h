#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace dravelin {

class SceneObject;

// On every drivable car model: in a race scene the car spends one unit the first time it is enabled; in the showroom
// it tells the fuel gauge which car is shown.
class CarFuel : public Component {
public:
    static constexpr std::string_view kMainMenuScene = "DaduvazIdezOvov";

    // Whether a car of an online race belongs to this player; installed by the online race. Without it every car
    // counts as the player's own.
    static inline std::function<bool(const SceneObject& car)> isLocalPlayerCar;

    bool isIncrease = false;

protected:
    void OnEnable() override;
};

}  // namespace dravelin
