/*
 * Shows the spoiler that the current car's record selects and keeps it in the body colour. The
 * manager switches its gathered parts off and then at most one on, while each part paints a single
 * material and stores the colour under the body paint's preference key. Upgrade and Paint work on
 * the list as last gathered, so Initialize, DisableAll or SpoColor has to run before them.
 */
#include "game/garage/spoiler_manager.h"

#include "engine/prefs/preference_store.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/car/car_body_controller.h"
#include "game/car/car_record.h"
#include "game/garage/mod_applier.h"
#include "game/garage/paint_manager.h"
#include "game/record/database.h"
#include "vehicle/vehicle_tuning.h"

namespace dravelin {

void ZD_VehicleUpgrade_Spoiler::OnEnable() {
    if (index == -1) return;
    // The key is built from the body paint's own suffix, so a spoiler that has just been switched
    // on takes the car's stored colour, or grey when none is stored.
    const std::string key = car_record::RootName(*this) + std::string(ZD_VehicleUpgrade_Paint::kBodyColorKey);
    PaintMaterial(VehicleTuning::LoadColor(key).value_or(kUnpaintedGrey));
}

void ZD_VehicleUpgrade_Spoiler::UpdatePaint(Color paint) {
    if (index == -1) return;
    PaintMaterial(paint);
    VehicleTuning::SaveColor(car_record::RootName(*this) + std::string(ZD_VehicleUpgrade_Paint::kBodyColorKey), paint);
}

void ZD_VehicleUpgrade_Spoiler::PaintMaterial(Color paint) {
    color = paint;
    // An index past the renderer's material list changes no material, though `color` already holds
    // the new paint.
    if (!bodyRenderer || index < 0 || index >= static_cast<int>(bodyRenderer->materials.size())) return;
    Material& material = bodyRenderer->OwnMaterial(index);
    ZD_VehicleUpgrade_Paint::SetBaseColors(material, paint);
    material.SetMainColor(paint);
}

void ZD_VehicleUpgrade_SpoilerManager::DisableAll() {
    spoiler_.Gather(Object());
    spoiler_.AllOff();
}

void ZD_VehicleUpgrade_SpoilerManager::Initialize() {
    spoiler_.Gather(Object());
    // Known before the check, so that a showroom car shows its spoiler the first time too.
    if (const Ref<CarBodyController> body = Object().GetInParent<CarBodyController>()) cName = body->cName;
    Check();
}

void ZD_VehicleUpgrade_SpoilerManager::Check() {
    spoiler_.AllOff();
    const std::optional<CarProperty> car = car_record::OfCurrentCar();
    selectedIndex = car ? car->currentCarSpoiler : CarProperty::kNone;
    Ref<ZD_VehicleUpgrade_PaintManager> paint;
    if (const Ref<ZD_ModApplier> applier = Object().GetInParent<ZD_ModApplier>()) paint = applier->PaintManager();
    if (selectedIndex != -1) {
        spoiler_.SwitchOn(selectedIndex);
        // The paint manager's colour goes over whatever the part loaded when it was enabled, and
        // UpdatePaint stores it as well.
        if (paint) Paint(paint->RColor);
    }
    // The record read is the current car's: another car in the showroom shows none.
    if (car_record::InMainMenuScene() && cName != Database::Instance().CurrentCar()) spoiler_.AllOff();
}

// With save false the spoiler is only tried on and the preference keeps its old value. The car's
// record is not written here in either case.
void ZD_VehicleUpgrade_SpoilerManager::Upgrade(int index, bool save) {
    selectedIndex = index;
    spoiler_.AllOff();
    if (index != -1) spoiler_.SwitchOn(index);
    if (save) PlainPrefs().SetInt(car_record::RootName(*this) + std::string(kSelectedSpoilerKey), selectedIndex);
}

void ZD_VehicleUpgrade_SpoilerManager::Paint(Color paint) {
    // Goes through the whole list, hidden spoilers included, so one switched on later already
    // wears the colour.
    for (const Ref<ZD_VehicleUpgrade_Spoiler>& part : spoiler_.Parts())
        if (part) part->UpdatePaint(paint);
}

void ZD_VehicleUpgrade_SpoilerManager::SpoColor() {
    spoiler_.Gather(Object());
    const std::optional<CarProperty> car = car_record::OfCurrentCar();
    selectedIndex = car ? car->currentCarSpoiler : CarProperty::kNone;
    const Ref<ZD_ModApplier> applier = Object().GetInParent<ZD_ModApplier>();
    const Ref<ZD_VehicleUpgrade_PaintManager> paint = applier ? applier->PaintManager() : nullptr;
    // Asks for the first active paint, where Check uses RColor; without a selected spoiler or an
    // active paint the parts keep their colour.
    const std::optional<Color> colour = paint ? paint->FirstActivePaintColor() : std::nullopt;
    if (selectedIndex != -1 && colour) Paint(*colour);
}

}  // namespace dravelin
