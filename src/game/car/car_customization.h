#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/record/car_property.h"
#include "vehicle/car_wheel.h"

namespace dravelin {

class CarController;
class SceneObject;

// Names a car model's customisable parts for the garage, holds the car's catalogue name and a detached copy of its
// record, and carries the chassis tuning that the garage saves and the race puts back.
class CarCustomization : public Component {
public:
    static constexpr std::string_view kHeadlightsColorKey = "_HeadlightsColor";
    static constexpr std::string_view kWheelsSmokeColorKey = "_WheelsSmokeColor";

    Ref<SceneObject> carBodyColor;
    std::vector<Ref<SceneObject>> carBody;  // Further painted parts of the body.
    Ref<SceneObject> carWindow;
    std::vector<Ref<SceneObject>> windows;
    Ref<SceneObject> neon;
    std::string currentCarName;
    // Changes to it reach the store only through the garage's own save.
    std::optional<CarProperty> currentCarProperty;
    // The copy was looked up.
    bool isLoad = false;

    void LoadOnline(const CarProperty& playerProperty) { currentCarProperty = playerProperty; }
    // The chassis component's values back to the record copy's, or the model's own.
    void RemoveFrontSuspension();
    void RemoveRearSuspension();
    void RemoveCamber();
    void RemoveCarJantSize();
    // The older shop's save of its working copy.
    void Save();
    bool IsMyCar() const { return false; }

    // Tuning of the suspension distances and cambers of a car, kept in the current car's record.
    // The paid save: false, with the not-enough-money panel, when cash is short.
    static bool SaveStats(CarController& vehicle);
    static void SaveResetStats(CarController& vehicle);
    static void LoadStats(CarController& vehicle);
    // Back to the stock cambers of `defaultCar` and the stock travel, saved free.
    static void ResetStats(CarController& vehicle, const CarController& defaultCar);
    // What one wheel of the car has; a car without that wheel has none and the stock travel.
    static float CamberOf(const CarController& car, WheelPlace place);
    static float DistanceOf(const CarController& car, WheelPlace place);

private:
    void OnCreate() override;
    void OnStart() override { CarSpawned(); }
    void CarSpawned();

    static void StoreTuning(const CarController& vehicle);
};

}  // namespace dravelin
