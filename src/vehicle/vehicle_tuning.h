#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace dravelin {

class CarController;
class Template;

// Put on the root of a rim's template: the size of the tyre it comes with.
class WheelModel : public Component {
public:
    float radius = 0;  // m; 0 keeps the wheel's own
};

// The chassis and looks of a car that the garage changes.
class VehicleTuning {
public:
    // Suspension travel in m; below these the wheels would rub the arches.
    static constexpr float kSafeSuspensionDistanceMin = 0.14f;
    static constexpr float kM3E36RearSuspensionDistanceMin = 0.17f;

    // The one car whose rear arches need more travel.
    static bool IsM3E36(const CarController& car);
    static float GetSafeSuspensionDistanceMin(const CarController& car, bool isRearAxle);
    static float ClampSuspensionDistance(const CarController& car, float distance, bool isRearAxle);
    // Never below the safe minimum of the axle.
    static void SetFrontSuspensionsDistances(CarController& car, float distance);
    static void SetRearSuspensionsDistances(CarController& car, float distance);

    // Degrees; positive tips the tops of the wheels in.
    static void SetFrontCambers(CarController& car, float degrees);
    static void SetRearCambers(CarController& car, float degrees);

    static void SetSmokeColor(CarController& car, Color color);
    static void SetHeadlightsColor(CarController& car, Color color);
    static std::optional<Color> HeadlightsColor(const CarController& car);

    // Fits a rim of that template to every wheel, in place of the model it shows; with the radius applied, the
    // tyres take the rim's size. The models it replaces stay, switched off, below the same parent.
    static void ChangeWheels(CarController& car, const Template& rim, bool applyRadius);

    // Colours in the plain preferences, in one text entry each.
    static void SaveColor(std::string_view key, Color color);
    static std::optional<Color> LoadColor(std::string_view key);
};

}  // namespace dravelin
