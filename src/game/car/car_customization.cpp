/*
 * Links a spawned car to its stored record and moves chassis tuning between the wheels and that
 * record. On start it looks up a detached copy of the record by name, and the race player's car
 * also gets its saved tuning put on. The static methods take the wheels as the source: a save
 * reads them back into the current car's record, and a reset changes the wheels first and then
 * saves in the same way. Colours go separately, under keys made from the object's name.
 */
#include "game/car/car_customization.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/car/car_customization_performance.h"
#include "game/car/car_hooks.h"
#include "game/car/car_record.h"
#include "game/common/info_displayer.h"
#include "game/race/gameplay_handler.h"
#include "game/race/player_handler.h"
#include "game/record/database.h"
#include "game/record/game_config.h"
#include "vehicle/car_controller.h"
#include "vehicle/vehicle_tuning.h"

namespace dravelin {

float CarCustomization::CamberOf(const CarController& car, WheelPlace place) {
    const Ref<CarWheel> wheel = car.Wheel(place);
    return wheel ? wheel->camberDegrees : 0;
}

float CarCustomization::DistanceOf(const CarController& car, WheelPlace place) {
    const Ref<CarWheel> wheel = car.Wheel(place);
    return wheel ? wheel->suspensionDistance : CarWheel::kDefaultSuspensionDistance;
}

namespace {

template <class Default>
void OnChassis(SceneObject& car, Default action) {
    if (const Ref<CarCustomizationPerformance> chassis = car.Get<CarCustomizationPerformance>()) ((*chassis).*action)();
}

}  // namespace

void CarCustomization::RemoveFrontSuspension() {
    OnChassis(Object(), &CarCustomizationPerformance::DefaultFrontSuspension);
}

void CarCustomization::RemoveRearSuspension() {
    OnChassis(Object(), &CarCustomizationPerformance::DefaultRearSuspension);
}

void CarCustomization::RemoveCamber() {
    OnChassis(Object(), &CarCustomizationPerformance::DefaultCamber);
}

void CarCustomization::RemoveCarJantSize() {
    OnChassis(Object(), &CarCustomizationPerformance::DefaultJantSize);
}

void CarCustomization::Save() {
    if (CarHooks::saveWorkingCopy) CarHooks::saveWorkingCopy();
}

void CarCustomization::OnCreate() {
    currentCarName = car_record::WithoutClone(Object().Name());
}

void CarCustomization::CarSpawned() {
    currentCarProperty = car_record::Of(currentCarName);
    if (!currentCarProperty) {
        if (neon) neon->SetActive(false);
        Log::Warning("Database'da Araç Yok");
    }
    // Set even when no record was found, so readers still have to check currentCarProperty.
    isLoad = true;
    // The race's own car takes its stored chassis tuning as it starts.
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    const Ref<CarController> controller = Object().Get<CarController>();
    // LoadStats reads the record of the current car, not the one of currentCarName, so another car
    // would take on the player's tuning; comparing the object addresses keeps it to the player's
    // own.
    if (race && race->player && &race->player->Object() == &Object() && controller) LoadStats(*controller);
}

void CarCustomization::StoreTuning(const CarController& vehicle) {
    car_record::ChangeCurrentCar([&vehicle](CarProperty& car) {
        // The left wheel speaks for its axle. If it is absent, the default travel and a camber of
        // 0 are stored.
        car.carFrontSuspension = DistanceOf(vehicle, WheelPlace::FrontLeft);
        car.carRearSuspension = DistanceOf(vehicle, WheelPlace::RearLeft);
        car.carFrontCamber = CamberOf(vehicle, WheelPlace::FrontLeft);
        car.carRearCamber = CamberOf(vehicle, WheelPlace::RearLeft);
    });
}

bool CarCustomization::SaveStats(CarController& vehicle) {
    Database& record = Database::Instance();
    const int price = GameConfig::SuspensionChangePrice();
    // Checked before anything is written, so a refusal leaves record and cash as they were. Cash
    // equal to the price is enough: 500 against 500 passes and leaves 0.
    if (record.Cash() < price) {
        if (const Ref<ZD_UIInfoDisplayer> info = ZD_UIInfoDisplayer::Instance())
            info->ShowInfo("", "", ZD_UIInfoDisplayer::InfoType::NotEnoughMoney);
        return false;
    }
    StoreTuning(vehicle);
    record.SetCash(std::int64_t{record.Cash().Value()} - price);
    // One save after both changes, so the tuning and its charge are written together.
    record.Save(true);
    const std::string name = vehicle.Object().Name();
    // LoadStats builds the same keys, so name and suffix must match there: an object called Car
    // uses Car_HeadlightsColor. When the car reports no headlight colour, nothing is saved under
    // that key.
    if (const std::optional<Color> headlights = VehicleTuning::HeadlightsColor(vehicle))
        VehicleTuning::SaveColor(name + std::string(kHeadlightsColorKey), *headlights);
    if (const Ref<CarWheel> rear = vehicle.Wheel(WheelPlace::RearLeft))
        VehicleTuning::SaveColor(name + std::string(kWheelsSmokeColorKey), rear->smokeColor);
    return true;
}

void CarCustomization::SaveResetStats(CarController& vehicle) {
    StoreTuning(vehicle);
    Database::Instance().Save(true);
}

void CarCustomization::LoadStats(CarController& vehicle) {
    const std::optional<CarProperty> car = car_record::OfCurrentCar();
    if (!car) return;
    // A car never tuned keeps the cambers it was built with.
    if (car->carFrontCamber != CarProperty::kUntuned) VehicleTuning::SetFrontCambers(vehicle, car->carFrontCamber);
    if (car->carRearCamber != CarProperty::kUntuned) VehicleTuning::SetRearCambers(vehicle, car->carRearCamber);
    VehicleTuning::SetFrontSuspensionsDistances(vehicle, car->carFrontSuspension);
    VehicleTuning::SetRearSuspensionsDistances(vehicle, car->carRearSuspension);
    const std::string name = vehicle.Object().Name();
    if (const std::optional<Color> smoke = VehicleTuning::LoadColor(name + std::string(kWheelsSmokeColorKey)))
        VehicleTuning::SetSmokeColor(vehicle, *smoke);
    if (const std::optional<Color> headlights = VehicleTuning::LoadColor(name + std::string(kHeadlightsColorKey)))
        VehicleTuning::SetHeadlightsColor(vehicle, *headlights);
}

// The distances come from the stock constant and not from defaultCar. The wheels must be set
// before the save, because StoreTuning reads them back. The colours are left alone.
void CarCustomization::ResetStats(CarController& vehicle, const CarController& defaultCar) {
    VehicleTuning::SetFrontCambers(vehicle, CamberOf(defaultCar, WheelPlace::FrontLeft));
    VehicleTuning::SetRearCambers(vehicle, CamberOf(defaultCar, WheelPlace::RearLeft));
    VehicleTuning::SetFrontSuspensionsDistances(vehicle, CarProperty::kStockSuspension);
    VehicleTuning::SetRearSuspensionsDistances(vehicle, CarProperty::kStockSuspension);
    SaveResetStats(vehicle);
}

}  // namespace dravelin
