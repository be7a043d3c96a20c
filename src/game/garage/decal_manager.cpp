/*
 * Dresses the decal slots of a car model in shared materials, either from the stored record or for
 * a try-on of the slot being edited. Both ways gather the slots below the object again, check the
 * index against the material list and then swap the renderer's material. The choice also goes to a
 * preference per slot, but the car's record is only read here.
 */
#include "game/garage/decal_manager.h"

#include "engine/prefs/preference_store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/car/car_record.h"

namespace dravelin {

Ref<MeshRenderer> ZD_VehicleUpgrade_Decal::DecalRenderer() {
    // A search that finds nothing is not remembered, so the next call looks again.
    if (!renderer_) renderer_ = Object().GetInChildren<MeshRenderer>(Search::WithInactive);
    return renderer_;
}

void ZD_VehicleUpgrade_Decal::Wear(const std::shared_ptr<Material>& material) {
    if (const Ref<MeshRenderer> renderer = DecalRenderer(); renderer && material) renderer->SetSharedMaterial(material);
}

std::string ZD_VehicleUpgrade_Decal::PreferenceKey() const {
    // Slots of one car need different object names, since two with the same name would share one
    // preference.
    return car_record::RootName(*this) + Object().Name();
}

bool ZD_VehicleUpgrade_DecalManager::HasMaterial(int index) const {
    return index >= 0 && index < static_cast<int>(materials.size()) && materials[static_cast<size_t>(index)];
}

void ZD_VehicleUpgrade_DecalManager::DisableAll() {
    decal_.Gather(Object());
    for (const Ref<ZD_VehicleUpgrade_Decal>& decal : decal_.Parts())
        if (decal) decal->Wear(nullMaterial);
}

void ZD_VehicleUpgrade_DecalManager::Initialize() {
    decal_.Gather(Object());
    const std::optional<CarProperty> car = car_record::OfCurrentCar();
    for (const Ref<ZD_VehicleUpgrade_Decal>& decal : decal_.Parts()) {
        if (!decal) continue;
        decal->lastSelected = PlainPrefs().GetInt(decal->PreferenceKey(), -1);
        const int slot = decal->dP;
        // The record entry is chosen by dP, not by the slot's place in the list: if entry 1 holds
        // 4, the slot whose dP is 1 wears materials[4]. No car, or a dP outside the record, counts
        // as kNone.
        const bool stored = car && slot >= 0 && slot < static_cast<int>(car->currentDecal.size());
        const int index = stored ? car->currentDecal[static_cast<size_t>(slot)] : CarProperty::kNone;
        if (index == CarProperty::kNone) {
            decal->Wear(nullMaterial);
        } else if (HasMaterial(index)) {
            decal->Wear(materials[static_cast<size_t>(index)]);
            PlainPrefs().SetInt(decal->PreferenceKey(), decal->lastSelected);
        }
    }
}

void ZD_VehicleUpgrade_DecalManager::SetDecalMaterial(int index) {
    decal_.Gather(Object());
    // This is a place in the gathered list, so edits match the record only while each slot's place
    // equals its dP.
    if (!decal_.Has(selectedIndex)) return;
    ZD_VehicleUpgrade_Decal& decal = *decal_.Parts()[static_cast<size_t>(selectedIndex)];
    if (index == CarProperty::kNone) {
        decal.lastSelected = index;
        PlainPrefs().SetInt(decal.PreferenceKey(), index);
        decal.Wear(nullMaterial);
    } else if (HasMaterial(index)) {
        decal.lastSelected = index;
        decal.Wear(materials[static_cast<size_t>(index)]);
        PlainPrefs().SetInt(decal.PreferenceKey(), index);
    }
}

int ZD_VehicleUpgrade_DecalManager::Worn(int slot) {
    decal_.Gather(Object());
    if (!decal_.Has(slot)) return CarProperty::kNone;
    const Ref<MeshRenderer> renderer = decal_.Parts()[static_cast<size_t>(slot)]->DecalRenderer();
    if (!renderer || renderer->materials.empty()) return CarProperty::kNone;
    // The match is by pointer, not by content; if a material is listed twice, the lower index is
    // returned.
    for (size_t index = 0; index < materials.size(); ++index)
        if (materials[index] && materials[index] == renderer->materials.front()) return static_cast<int>(index);
    return CarProperty::kNone;
}

}  // namespace dravelin
