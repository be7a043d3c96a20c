/*
 * Tints the windows of a car model, from its record or with a colour being tried on. Initialize
 * and Paint both gather the glass parts first and end in Tint, which keeps the colour in RColor
 * and CColor, then paints the parts and after them the renderers below the object. Each part also
 * saves its tint as a preference under the car's root name.
 */
#include "game/garage/glass_manager.h"

#include <fmt/format.h>

#include "engine/prefs/preference_store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/car/car_body_controller.h"
#include "game/car/car_customization.h"
#include "game/car/car_record.h"
#include "game/garage/glass_tint.h"
#include "game/record/database.h"
#include "vehicle/vehicle_tuning.h"

namespace dravelin {

void ZD_VehicleUpgrade_Glass::UpdatePaint(Color tint) {
    // The index is checked against the renderer's list before use. A part without a usable
    // material skips the paint, but its preferences are still written.
    if (bodyRenderer && index >= 0 && index < static_cast<int>(bodyRenderer->materials.size()) &&
        bodyRenderer->materials[static_cast<size_t>(index)])
        glass_tint::ApplyGlassTint(bodyRenderer->OwnMaterial(index), tint);
    const std::string key = car_record::RootName(*this) + std::string(kGlassColorKey);
    VehicleTuning::SaveColor(key, tint);
    // The colour becomes part of the key: 0.1, 0.2, 0.3, 0.5 ends it with "RGBA(0.100, 0.200,
    // 0.300, 0.500)". Colours that agree to three decimals share one entry.
    PlainPrefs().SetInt(key + fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", tint.r, tint.g, tint.b, tint.a), 1);
}

std::string ZD_VehicleUpgrade_GlassManager::CarName() {
    if (!car_record::InMainMenuScene()) return Database::Instance().CurrentCar();
    // The showroom dresses every car in its own tint.
    if (cName.empty()) {
        if (const Ref<CarBodyController> body = Object().GetInParent<CarBodyController>()) cName = body->cName;
    }
    // Once found, the name stays in cName and later calls skip the search, so a manager moved to
    // another car needs cName cleared.
    if (cName.empty()) {
        if (const Ref<CarCustomization> custom = Object().GetInParent<CarCustomization>())
            cName = custom->currentCarName;
    }
    return cName.empty() ? Database::Instance().CurrentCar() : cName;
}

void ZD_VehicleUpgrade_GlassManager::Initialize() {
    glasss = Object().GetAllInChildren<ZD_VehicleUpgrade_Glass>(Search::WithInactive);
    const std::string name = CarName();
    const std::optional<CarProperty> car = name.empty() ? std::nullopt : car_record::Of(name);
    Color tint = glass_tint::kDefaultGlassColor;
    // Fewer than four channels count as no stored colour, which leaves the default tint.
    if (car && car->carGlassColor && car->carGlassColor->size() >= 4) {
        const std::vector<float>& c = *car->carGlassColor;
        tint = glass_tint::ToGlassTint({c[0], c[1], c[2], c[3]});
    }
    Tint(tint);
}

void ZD_VehicleUpgrade_GlassManager::Paint(Color picked) {
    glasss = Object().GetAllInChildren<ZD_VehicleUpgrade_Glass>(Search::WithInactive);
    Tint(glass_tint::ToGlassTint(picked));
}

void ZD_VehicleUpgrade_GlassManager::Tint(Color tint) {
    CColor = {tint.r, tint.g, tint.b, tint.a};
    RColor = tint;
    for (const Ref<ZD_VehicleUpgrade_Glass>& part : glasss)
        if (part) part->UpdatePaint(tint);
    // This second pass reaches windows that have no glass part of their own.
    for (const Ref<MeshRenderer>& renderer : Object().GetAllInChildren<MeshRenderer>(Search::WithInactive))
        if (renderer) glass_tint::PaintRenderer(*renderer, tint, true);
}

}  // namespace dravelin
