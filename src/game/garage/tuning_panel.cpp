/*
 * Connects four sliders to the suspension travel and camber of the active vehicle. A moved slider
 * changes the vehicle at once and brings up the save button, while the record waits for one of the
 * saves or for a reset. LoadStats and CheckUIs work in the other direction and fill the sliders
 * without notifying, so that a refresh does not pass for a change by the player. The lower travel
 * limits are set again at each refresh, as the rear one depends on the vehicle.
 */
#include "game/garage/tuning_panel.h"

#include <map>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/car/car_body_controller.h"
#include "game/car/car_customization.h"
#include "game/car/car_record.h"
#include "game/garage/main_menu_handler.h"
#include "game/garage/player_cars.h"
#include "game/garage/shop.h"
#include "game/record/database.h"
#include "game/record/game_config.h"
#include "vehicle/car_controller.h"
#include "vehicle/vehicle_manager.h"
#include "vehicle/vehicle_tuning.h"

namespace dravelin {

namespace {

struct Cambers {
    float front = 0;
    float rear = 0;
};

constexpr auto CamberOf = &CarCustomization::CamberOf;
constexpr auto DistanceOf = &CarCustomization::DistanceOf;

// The cambers that the shown car's template builds it with, read once per car from a copy that never comes to life.
Cambers StockCambers() {
    // Lives as long as the program and is keyed by the car's index in the car list, so a template
    // is built once per index.
    static std::map<int, Cambers> known;
    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    const auto cars = ZD_PlayerCars::Instance();
    // Without a showroom, a car list or an index inside it, the answer is zero cambers. It is not
    // kept, so a later call looks again.
    if (!showroom || !cars || showroom->carIndex >= static_cast<int>(cars->cars.size())) return {};
    const auto found = known.find(showroom->carIndex);
    if (found != known.end()) return found->second;
    Cambers stock;
    if (const TemplatePtr& recipe = cars->cars[static_cast<size_t>(showroom->carIndex)].playerCar) {
        SceneObject& copy = recipe->Build();
        // The left wheel speaks for its whole axle. Both values are copied out before the built
        // car is destroyed.
        if (const Ref<CarController> controller = copy.Get<CarController>())
            stock = {CamberOf(*controller, WheelPlace::FrontLeft), CamberOf(*controller, WheelPlace::RearLeft)};
        copy.Destroy();
    }
    // A car without a template is remembered too, with both cambers at 0.
    return known[showroom->carIndex] = stock;
}

// Moves a slider silently. A notifying change would run the slider's own setter, which writes to
// the vehicle and offers a save.
void Put(const Ref<Slider>& slider, float value) {
    if (slider) slider->SetValueWithoutNotify(value);
}

}  // namespace

Ref<CarController> KVR_CustomizerExample::ActiveVehicle() {
    // While a showroom exists its car is returned even when that is null; the player's vehicle is
    // not a fallback for an empty showroom.
    if (const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance()) return showroom->currentCar;
    return VehicleManager::ActivePlayerVehicle();
}

void KVR_CustomizerExample::Listen() {
    // The panel can be enabled many times; without this flag each opening would add another
    // listener to every slider.
    if (listening_) return;
    listening_ = true;
    const auto listen = [this](const Ref<Slider>& slider, void (KVR_CustomizerExample::*set)(Slider&)) {
        if (!slider) return;
        // The setter gets the slider itself and not the reported number, because it may have to
        // raise the minimum and the value first. The raw pointer is held by a listener of that
        // same slider.
        slider->onValueChanged.AddListener(this, [this, set, raw = slider.Get()](float) { (this->*set)(*raw); });
    };
    listen(frontSuspensionDistances, &KVR_CustomizerExample::SetFrontSuspensionDistancesBySlider);
    listen(rearSuspensionDistances, &KVR_CustomizerExample::SetRearSuspensionDistancesBySlider);
    listen(frontCamber, &KVR_CustomizerExample::SetFrontCamberBySlider);
    listen(rearCamber, &KVR_CustomizerExample::SetRearCamberBySlider);
    for (const Ref<Slider>& camber : {frontCamber, rearCamber}) {
        if (!camber) continue;
        camber->minValue = kCamberMin;
        camber->maxValue = kCamberMax;
    }
    // Only the upper limit is fixed here. The lower one is set in CheckUIs and in the travel
    // setters.
    for (const Ref<Slider>& distance : {frontSuspensionDistances, rearSuspensionDistances})
        if (distance) distance->maxValue = kSuspensionDistanceMax;
}

void KVR_CustomizerExample::OnEnable() {
    Listen();
    // A save offered before the panel was closed is not carried over to the next opening.
    shop::Show(updateSuspensionButton, false);
    CheckUIs();
}

void KVR_CustomizerExample::Changed() {
    shop::Show(updateSuspensionButton, true);
}

void KVR_CustomizerExample::CaliperFix(CarController& vehicle) {
    const Ref<CarBodyController> body = vehicle.Object().GetInChildren<CarBodyController>(Search::WithInactive);
    if (!body) return;
    const std::optional<CarProperty> car = car_record::OfCurrentCar();
    // The fit of the calipers depends on whether the record names a currentCarJant; with none, or
    // with no record, the plain CaliperFix is used.
    if (car && car->currentCarJant != CarProperty::kNone) {
        body->OtherCaliperFix();
    } else {
        body->CaliperFix();
    }
}

void KVR_CustomizerExample::ShowPopup() {
    // The false marks the price as cash, not gold.
    shop::Confirm({GameConfig::SuspensionChangePrice().Value(), false}, ss,
                  ScreenAction(this, &KVR_CustomizerExample::SaveStatsWithPopup), "CHASSIS TUNING");
}

void KVR_CustomizerExample::SaveStatsWithPopup() {
    const Ref<CarController> vehicle = ActiveVehicle();
    // A refused save keeps its offer.
    if (vehicle && CarCustomization::SaveStats(*vehicle)) shop::Show(updateSuspensionButton, false);
}

void KVR_CustomizerExample::SaveStats() {
    if (const Ref<CarController> vehicle = ActiveVehicle()) CarCustomization::SaveStats(*vehicle);
}

void KVR_CustomizerExample::LoadStats() {
    const Ref<CarController> vehicle = ActiveVehicle();
    if (!vehicle) return;
    CarCustomization::LoadStats(*vehicle);
    const std::optional<CarProperty> car = car_record::OfCurrentCar();
    // A car never tuned stands on its stock cambers, whatever was tried on it.
    const Cambers stock = StockCambers();
    // Runs after the stored tuning is loaded, and each axle is decided by itself: a car with only
    // its front camber tuned keeps that one and gets the stock camber at the rear.
    if (!car || car->carFrontCamber == CarProperty::kUntuned) VehicleTuning::SetFrontCambers(*vehicle, stock.front);
    if (!car || car->carRearCamber == CarProperty::kUntuned) VehicleTuning::SetRearCambers(*vehicle, stock.rear);
    CheckUIs();
    CaliperFix(*vehicle);
    shop::Show(updateSuspensionButton, false);
}

void KVR_CustomizerExample::ResetStats() {
    const Ref<CarController> vehicle = ActiveVehicle();
    if (!vehicle) return;
    const Cambers stock = StockCambers();
    VehicleTuning::SetFrontCambers(*vehicle, stock.front);
    VehicleTuning::SetRearCambers(*vehicle, stock.rear);
    VehicleTuning::SetFrontSuspensionsDistances(*vehicle, CarProperty::kStockSuspension);
    VehicleTuning::SetRearSuspensionsDistances(*vehicle, CarProperty::kStockSuspension);
    // Must come before CheckUIs, which on the current car takes the travel from the record and
    // sets it on the vehicle: with the old record still in place, it would undo the reset.
    CarCustomization::SaveResetStats(*vehicle);
    CheckUIs();
    CaliperFix(*vehicle);
    shop::Show(updateSuspensionButton, false);
}

void KVR_CustomizerExample::SetFrontSuspensionDistancesBySlider(Slider& slider) {
    const Ref<CarController> vehicle = ActiveVehicle();
    slider.minValue = VehicleTuning::kSafeSuspensionDistanceMin;
    // A value under the limit is raised silently, so this setter is not entered a second time by
    // its own correction.
    if (slider.Value() < slider.minValue) slider.SetValueWithoutNotify(slider.minValue);
    if (!vehicle) return;
    VehicleTuning::SetFrontSuspensionsDistances(*vehicle, slider.Value());
    CaliperFix(*vehicle);
    Changed();
}

void KVR_CustomizerExample::SetRearSuspensionDistancesBySlider(Slider& slider) {
    const Ref<CarController> vehicle = ActiveVehicle();
    if (!vehicle) return;
    // The rear limit is worked out from the vehicle, so without one this slider is left alone,
    // whereas the front limit is a constant and is applied regardless.
    slider.minValue = VehicleTuning::GetSafeSuspensionDistanceMin(*vehicle, true);
    if (slider.Value() < slider.minValue) slider.SetValueWithoutNotify(slider.minValue);
    VehicleTuning::SetRearSuspensionsDistances(*vehicle, slider.Value());
    CaliperFix(*vehicle);
    Changed();
}

void KVR_CustomizerExample::SetFrontCamberBySlider(Slider& slider) {
    // Camber needs no limiting here, since Listen gave the slider its range of -2 to 10 degrees.
    if (const Ref<CarController> vehicle = ActiveVehicle()) VehicleTuning::SetFrontCambers(*vehicle, slider.Value());
    Changed();
}

void KVR_CustomizerExample::SetRearCamberBySlider(Slider& slider) {
    if (const Ref<CarController> vehicle = ActiveVehicle()) VehicleTuning::SetRearCambers(*vehicle, slider.Value());
    Changed();
}

void KVR_CustomizerExample::CheckUIs() {
    const Ref<CarController> vehicle = ActiveVehicle();
    if (!vehicle) return;
    const float frontMin = VehicleTuning::kSafeSuspensionDistanceMin;
    const float rearMin = VehicleTuning::GetSafeSuspensionDistanceMin(*vehicle, true);
    if (frontSuspensionDistances) frontSuspensionDistances->minValue = frontMin;
    if (rearSuspensionDistances) rearSuspensionDistances->minValue = rearMin;

    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    const std::optional<CarProperty> car = car_record::OfCurrentCar();
    // The record belongs to the current car. When another car is on display, or there is no
    // showroom, the sliders are read from the wheels of the vehicle instead.
    const bool showsCurrentCar = showroom && car && !ZD_MainMenuHandler::ShowsAnotherCar();
    if (showsCurrentCar && car->carFrontCamber != CarProperty::kUntuned) {
        Put(frontCamber, car->carFrontCamber);
        Put(rearCamber, car->carRearCamber);
    } else {
        Put(frontCamber, CamberOf(*vehicle, WheelPlace::FrontLeft));
        Put(rearCamber, CamberOf(*vehicle, WheelPlace::RearLeft));
    }
    if (showsCurrentCar) {
        // Stored travel below the limit is lifted to it: were the limit 0.1, a stored 0.05 would
        // give 0.1.
        const float front = std::max(car->carFrontSuspension, frontMin);
        const float rear = car->carRearSuspension > rearMin ? car->carRearSuspension : rearMin;
        Put(frontSuspensionDistances, front);
        Put(rearSuspensionDistances, rear);
        // The vehicle gets the same limited values as the sliders, so the two agree. The record
        // keeps what it had.
        VehicleTuning::SetFrontSuspensionsDistances(*vehicle, front);
        VehicleTuning::SetRearSuspensionsDistances(*vehicle, rear);
    } else {
        // In this case only the sliders are raised to the limit, and the vehicle stays as it
        // stands.
        Put(frontSuspensionDistances, std::max(DistanceOf(*vehicle, WheelPlace::FrontLeft), frontMin));
        Put(rearSuspensionDistances, std::max(DistanceOf(*vehicle, WheelPlace::RearLeft), rearMin));
    }
}

void KVR_CustomizerExample::ResetCash() {
    Database::Instance().SetCash(0);
    Database::Instance().Save(true);
}

}  // namespace dravelin
