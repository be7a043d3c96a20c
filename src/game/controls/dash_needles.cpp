/*
 * Turns the marker components of a car model into working gauges. NeedleKur looks for an engine
 * speed marker and a road speed marker, inactive ones included, and Drive sets up a NeedleGauge on
 * the marker's own object with the marker's sensitivity.
 */
#include "game/controls/dash_needles.h"

#include "engine/scene/scene_object.h"
#include "vehicle/car_controller.h"

namespace dravelin {

namespace {

void Drive(SceneObject& needle, NeedleGauge::Reading reading, float sensitivity, const Ref<CarController>& car) {
    // A gauge already there is reused, so setting up the same car twice does not stack a second
    // one on the needle.
    NeedleGauge& gauge = needle.GetOrAdd<NeedleGauge>();
    gauge.reading = reading;
    gauge.sensitivity = sensitivity;
    gauge.car = car;
}

}  // namespace

void NeedleKur(SceneObject& car) {
    const Ref<CarController> controller = car.Get<CarController>();
    if (const Ref<DashBaglantiRPM> rpm = car.GetInChildren<DashBaglantiRPM>(Search::WithInactive)) {
        Drive(rpm->Object(), NeedleGauge::Reading::EngineSpeed, rpm->RPMGostergeHassasiyet, controller);
    }
    if (const Ref<DashBaglantiKMH> kmh = car.GetInChildren<DashBaglantiKMH>(Search::WithInactive)) {
        Drive(kmh->Object(), NeedleGauge::Reading::RoadSpeed, kmh->KMHGostergeHassasiyet, controller);
    }
}

}  // namespace dravelin
