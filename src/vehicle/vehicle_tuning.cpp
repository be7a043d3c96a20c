/*
 * Applies garage choices to a car's wheels and lamps, and turns colours into preference text and
 * back. The setters for one axle share ForAxle, and suspension travel is first raised to that
 * axle's minimum. Changes go straight to the wheel and lamp components; storing a colour is a
 * separate call under a key the caller picks. Empty entries in the car's wheel list are skipped
 * throughout.
 */
#include "vehicle/vehicle_tuning.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include <fmt/format.h>

#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_light.h"

namespace dravelin {
namespace {

template <class Change>
void ForAxle(CarController& car, bool front, Change change) {
    for (const Ref<CarWheel>& wheel : car.wheels) {
        if (wheel && wheel->IsFront() == front) change(*wheel);
    }
}

}  // namespace

// The car is recognised by its object's name alone, in upper or lower case and with other text
// around it, so renaming the object can change its rear minimum.
bool VehicleTuning::IsM3E36(const CarController& car) {
    std::string name = car.Object().Name();
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence the unsigned parameter.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("m3_e36") != std::string::npos || name.find("m3 e36") != std::string::npos;
}

float VehicleTuning::GetSafeSuspensionDistanceMin(const CarController& car, bool isRearAxle) {
    return isRearAxle && IsM3E36(car) ? kM3E36RearSuspensionDistanceMin : kSafeSuspensionDistanceMin;
}

float VehicleTuning::ClampSuspensionDistance(const CarController& car, float distance, bool isRearAxle) {
    const float least = GetSafeSuspensionDistanceMin(car, isRearAxle);
    // A rear distance of 0.15 becomes 0.17 on the M3 E36 and stays 0.15 on other cars. A NaN fails
    // the comparison and so gives the minimum.
    return distance > least ? distance : least;
}

void VehicleTuning::SetFrontSuspensionsDistances(CarController& car, float distance) {
    const float safe = ClampSuspensionDistance(car, distance, false);
    ForAxle(car, true, [safe](CarWheel& wheel) { wheel.suspensionDistance = safe; });
}

void VehicleTuning::SetRearSuspensionsDistances(CarController& car, float distance) {
    const float safe = ClampSuspensionDistance(car, distance, true);
    ForAxle(car, false, [safe](CarWheel& wheel) { wheel.suspensionDistance = safe; });
}

void VehicleTuning::SetFrontCambers(CarController& car, float degrees) {
    ForAxle(car, true, [degrees](CarWheel& wheel) { wheel.camberDegrees = degrees; });
}

void VehicleTuning::SetRearCambers(CarController& car, float degrees) {
    ForAxle(car, false, [degrees](CarWheel& wheel) { wheel.camberDegrees = degrees; });
}

void VehicleTuning::SetSmokeColor(CarController& car, Color color) {
    for (const Ref<CarWheel>& wheel : car.wheels) {
        if (wheel) wheel->smokeColor = color;
    }
}

void VehicleTuning::SetHeadlightsColor(CarController& car, Color color) {
    // Inactive lamps are included, so headlights that are switched off take the colour too.
    for (const Ref<CarLight>& lamp : car.Object().GetAllInChildren<CarLight>(Search::WithInactive)) {
        if (lamp->type == CarLight::Type::Headlight) lamp->color = color;
    }
}

std::optional<Color> VehicleTuning::HeadlightsColor(const CarController& car) {
    for (const Ref<CarLight>& lamp : car.Object().GetAllInChildren<CarLight>(Search::WithInactive)) {
        // The first headlight found answers for the car, as SetHeadlightsColor gives them all one
        // colour.
        if (lamp->type == CarLight::Type::Headlight) return lamp->color;
    }
    return std::nullopt;
}

void VehicleTuning::ChangeWheels(CarController& car, const Template& rim, bool applyRadius) {
    for (const Ref<CarWheel>& wheel : car.wheels) {
        if (!wheel || (!wheel->model && !wheel->modelHolder)) continue;
        // Without a holder of its own, the wheel's current model shows where the rim belongs:
        // below the same parent.
        const Ref<SceneObject> holder = wheel->modelHolder ? wheel->modelHolder : wheel->model->Parent();
        if (!holder) continue;
        // This has to come before the new rim is created below the holder, or the rim would be
        // switched off with the rest.
        for (const Ref<SceneObject>& shown : holder->Children()) shown->SetActive(false);
        SceneObject& fitted = rim.Instantiate(holder.Get());
        fitted.SetLocalPosition({});
        // A rim is made with its face to the right; on the left it is mirrored, so that its face looks out there too.
        const bool left = wheel->place == WheelPlace::FrontLeft || wheel->place == WheelPlace::RearLeft;
        if (left) fitted.SetLocalScale({-1, 1, 1});
        wheel->model = &fitted;
        if (const Ref<WheelModel> size = fitted.Get<WheelModel>(); applyRadius && size && size->radius > 0) {
            wheel->radius = size->radius;
        }
    }
    // AutomaticGearbox derives its ratios from the wheel radius, which the loop may have changed,
    // so this follows the last wheel.
    car.RefreshGearing();
}

void VehicleTuning::SaveColor(std::string_view key, Color color) {
    // Gives text such as 0.5;0.25;0.75;0.5, in the order red, green, blue, alpha that LoadColor
    // expects.
    PlainPrefs().SetString(key, fmt::format("{};{};{};{}", color.r, color.g, color.b, color.a));
}

std::optional<Color> VehicleTuning::LoadColor(std::string_view key) {
    const std::string* text = PlainPrefs().FindString(key);
    if (!text) return std::nullopt;
    float parts[4];
    const char* at = text->data();
    const char* end = text->data() + text->size();
    for (int i = 0; i < 4; ++i) {
        const auto [next, error] = std::from_chars(at, end, parts[i]);
        // The first three numbers need a semicolon after them, so a text of three parts fails at
        // the third. The test against end comes first, so that next is not read past the text.
        if (error != std::errc{} || (i < 3 && (next == end || *next != ';'))) return std::nullopt;
        at = next + (i < 3 ? 1 : 0);
    }
    // Text left over after the fourth number, even a closing semicolon, rejects the whole entry.
    if (at != end) return std::nullopt;
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace dravelin
