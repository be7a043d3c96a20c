/*
 * Ties the shop's chassis sliders to the car on display. GetSuspensionValue is the way in: it
 * looks up the car, wires the listeners and copies the chassis values into the panel. From then on
 * a slider move runs its Changed handler, which remembers the value and passes it to the chassis
 * component. The car is cached in `car` and the handlers look it up just when that is empty, so
 * after a change of car currentCar has to run again.
 */
#include "game/garage/car_performance_ui.h"

#include "engine/scene/scene_object.h"
#include "game/car/car_customization.h"
#include "game/car/car_customization_performance.h"
#include "game/garage/car_customization_market.h"
#include "game/garage/main_menu_handler.h"
#include "vehicle/car_controller.h"

namespace dravelin {

namespace {

constexpr float kCamberMin = 0, kCamberMax = 8;            // Degrees.
constexpr float kRimSizeMin = 0.92f, kRimSizeMax = 1.09f;  // Of the stock size.

// The value goes in after its limits and without a notification, so filling the panel doesn't run
// the Changed handlers and write the same values back to the car.
void Range(const Ref<Slider>& slider, float low, float high, float value) {
    if (!slider) return;
    slider->minValue = low;
    slider->maxValue = high;
    slider->SetValueWithoutNotify(value);
}

}  // namespace

void CarPerformanceUI::currentCar() {
    // Either the showroom or its car can be absent. `car` then becomes null, which also drops a
    // car cached earlier.
    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    car = showroom && showroom->currentCar ? &showroom->currentCar->Object() : nullptr;
}

Ref<CarCustomizationPerformance> CarPerformanceUI::Chassis() {
    // A cached car is taken as it is. The result is null without a car or without the component,
    // so callers must check it.
    if (!car) currentCar();
    return car ? car->Get<CarCustomizationPerformance>() : nullptr;
}

std::vector<Ref<Slider>> CarPerformanceUI::Sliders() const {
    return {carFrontSuspensionSlider, carRearSuspensionSlider, carCamberSlider,
            carJantSizeSlider,        carSpacerFrontSlider,    carSpacerRearSlider};
}

// The panel's own value is stored first, so it follows the slider even when there is no chassis to
// change. The other handlers keep to the same order.
void CarPerformanceUI::CarFrontSliderChanged(float value) {
    carFrontSuspensionValue = value;
    if (const auto chassis = Chassis()) chassis->ChangedFrontSuspension(value);
}

void CarPerformanceUI::CarRearSliderChanged(float value) {
    carRearSuspensionValue = value;
    if (const auto chassis = Chassis()) chassis->ChangedRearSuspension(value);
}

void CarPerformanceUI::CarCamberSliderChanged(float value) {
    carCamberValue = value;
    if (const auto chassis = Chassis()) chassis->ChangedCamber(value);
}

void CarPerformanceUI::CarSpacerFrontSliderChanged(float value) {
    carSpacerFrontValue = value;
    if (const auto chassis = Chassis()) chassis->ChangedSpacerFront(value);
}

void CarPerformanceUI::CarSpacerRearSliderChanged(float value) {
    carSpacerRearValue = value;
    if (const auto chassis = Chassis()) chassis->ChangedSpacerRear(value);
    if (const auto market = CarCustomizationMarketManager::Instance()) market->buyedCarProperty.carSpacerRear = value;
}

void CarPerformanceUI::CarJantSizeSliderChanged(float value) {
    carJantSizeValue = value;
    if (const auto chassis = Chassis()) chassis->ChangedJantSize(value);
}

void CarPerformanceUI::OnEnableCarPerformenceSlider() {
    // Clearing first keeps repeated calls from stacking listeners, which would run a handler
    // several times for one move.
    RemoveSliderListeners();
    // The lambda holds a raw `this`, so it must not outlive the panel; OnDisable and OnDestroy
    // remove the listeners.
    const auto listen = [this](const Ref<Slider>& slider, void (CarPerformanceUI::*handler)(float)) {
        if (slider) slider->onValueChanged.AddListener(this, [this, handler](float value) { (this->*handler)(value); });
    };
    listen(carFrontSuspensionSlider, &CarPerformanceUI::CarFrontSliderChanged);
    listen(carRearSuspensionSlider, &CarPerformanceUI::CarRearSliderChanged);
    listen(carCamberSlider, &CarPerformanceUI::CarCamberSliderChanged);
    listen(carSpacerFrontSlider, &CarPerformanceUI::CarSpacerFrontSliderChanged);
    listen(carSpacerRearSlider, &CarPerformanceUI::CarSpacerRearSliderChanged);
    listen(carJantSizeSlider, &CarPerformanceUI::CarJantSizeSliderChanged);
}

void CarPerformanceUI::OnDisableCarPerformenceSlider() {
    RemoveSliderListeners();
}

// Empties the sliders' whole listener lists, so a listener that other code put on them goes too.
void CarPerformanceUI::RemoveSliderListeners() {
    for (const Ref<Slider>& slider : Sliders())
        if (slider) slider->onValueChanged.RemoveAllListeners();
}

void CarPerformanceUI::GetSuspensionValue() {
    // Refreshes the cached car, since Chassis alone would keep the one shown before.
    currentCar();
    const Ref<CarCustomizationPerformance> chassis = Chassis();
    if (!chassis) return;
    OnEnableCarPerformenceSlider();
    carFrontSuspensionValue = chassis->carFrontSuspension;
    carRearSuspensionValue = chassis->carRearSuspension;
    carCamberValue = chassis->carCamber;
    carJantSizeValue = chassis->carJantSize;
    carSpacerFrontValue = chassis->carSpacerFront;
    carSpacerRearValue = chassis->carSpacerRear;
    // The pair holds the upper limit first, so index 1 is the slider's minimum and index 0 its
    // maximum.
    minmaxValue = CarCustomizationPerformance::SuspensionDownLimitCreate(info.carFrontSusDef);
    Range(carFrontSuspensionSlider, minmaxValue[1], minmaxValue[0], carFrontSuspensionValue);
    Range(carRearSuspensionSlider, minmaxValue[1], minmaxValue[0], carRearSuspensionValue);
    Range(carCamberSlider, kCamberMin, kCamberMax, carCamberValue);
    Range(carJantSizeSlider, kRimSizeMin, kRimSizeMax, carJantSizeValue);
}

void CarPerformanceUI::GetUpgradeLevels() {
    currentCar();
    const Ref<CarCustomization> custom = car ? car->Get<CarCustomization>() : nullptr;
    // Without a car or its record the levels keep their last values instead of falling to 0.
    if (!custom || !custom->currentCarProperty) return;
    powerLevel = custom->currentCarProperty->carCurrentPowerLvl;
    gripLevel = custom->currentCarProperty->carCurrentGripLvl;
    brakeLevel = custom->currentCarProperty->carCurrentBrakeLvl;
}

}  // namespace dravelin
