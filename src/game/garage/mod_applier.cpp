/*
 * Dresses a car model from its stored customisation and keeps a copy of the resulting look to send
 * to another player. On a local car, enabling runs each manager's own initialisation, then reads
 * the look back from the model and the stored values into `sent`. On a remote copy that path
 * returns early, and a physics step applies `received` to the parts instead. OnSerializeView joins
 * the two sides, writing `sent` or reading `received` through one shared field order. Managers are
 * looked up on first use, and a category whose manager is absent is skipped.
 */
#include "game/garage/mod_applier.h"

#include "engine/prefs/preference_store.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/car/car_record.h"
#include "game/garage/decal_manager.h"
#include "game/garage/glass_manager.h"
#include "game/garage/main_menu_handler.h"
#include "game/garage/neon_manager.h"
#include "game/garage/paint_manager.h"
#include "game/garage/siren_manager.h"
#include "game/garage/spoiler_manager.h"
#include "game/garage/upgrade_manager.h"
#include "game/garage/wheel_manager.h"
#include "game/garage/wheels_catalogue.h"
#include "vehicle/car_controller.h"
#include "vehicle/vehicle_tuning.h"

namespace dravelin {

namespace {

// Searches the children on first use and keeps the hit. A miss is not remembered, because an empty
// reference fails the same test, so a car without that manager is searched again on every call.
template <class T>
Ref<T> Cached(const SceneObject& car, Ref<T>& cache) {
    if (!cache) cache = car.GetInChildren<T>();
    return cache;
}

// The place among its siblings of the last active direct child; `previous` when none is active.
int LastActiveChild(const SceneObject& manager, int previous) {
    // Later hits overwrite earlier ones: with children 0 and 2 active the result is 2.
    int found = previous;
    for (int i = 0; i < manager.ChildCount(); ++i)
        if (manager.Child(i).IsActiveSelf()) found = i;
    return found;
}

// The colour of the paint material of each active part, the last one winning.
template <class Part>
void LastPartColor(const std::vector<Ref<Part>>& parts, Color& colour) {
    for (const Ref<Part>& part : parts) {
        if (!part || !part->Object().IsActive() || !part->bodyRenderer) continue;
        const auto& materials = part->bodyRenderer->materials;
        // `index` is a slot in the renderer's material list. An index outside the list or an empty
        // slot leaves the colour found so far.
        if (part->index >= 0 && part->index < static_cast<int>(materials.size()) &&
            materials[static_cast<size_t>(part->index)])
            colour = materials[static_cast<size_t>(part->index)]->MainColor();
    }
}

// Applies the same filter as LastPartColor, so inactive parts keep their colour, but writes
// through OwnMaterial instead of the list entry.
template <class Part>
void ColorParts(const std::vector<Ref<Part>>& parts, Color colour) {
    for (const Ref<Part>& part : parts) {
        if (!part || !part->Object().IsActive() || !part->bodyRenderer) continue;
        if (part->index >= 0 && part->index < static_cast<int>(part->bodyRenderer->materials.size()))
            part->bodyRenderer->OwnMaterial(part->index).SetMainColor(colour);
    }
}

// Switches on the child at that place, if there is one.
Ref<SceneObject> SwitchOnChild(SceneObject& manager, int index) {
    // The index may come from the other player, so it is checked before a child is touched: with 5
    // children, both 5 and -1 give null. Siblings are not switched off here; DressRemote relies on
    // OnCreate for that.
    if (index < 0 || index >= manager.ChildCount()) return nullptr;
    SceneObject& child = manager.Child(index);
    child.SetActive(true);
    return &child;
}

}  // namespace

// Reading and writing both run through this list, so its order is the format, and both players
// need the same one. 3 part indices, 3 paint channels, 4 glass channels, 5 wheel and suspension
// values and 4 decals make the 19 of `kValues`.
void ModLook::Serialize(ModStream& stream) {
    stream.Serialize(spoilerIndex);
    stream.Serialize(neonIndex);
    stream.Serialize(sirenIndex);
    // With no alpha sent, a received paint keeps the alpha its ModLook began with, which is 0 for
    // `received`.
    stream.Serialize(paint.r);
    stream.Serialize(paint.g);
    stream.Serialize(paint.b);
    stream.Serialize(glass.r);
    stream.Serialize(glass.g);
    stream.Serialize(glass.b);
    stream.Serialize(glass.a);
    stream.Serialize(wheelIndex);
    stream.Serialize(frontIndex);
    stream.Serialize(rearIndex);
    stream.Serialize(frontcamberIndex);
    stream.Serialize(rearcamberIndex);
    for (std::int32_t& decal : decalIndex) stream.Serialize(decal);
}

// This accessor and the seven below share one pattern. An empty result means the car carries no
// such manager, so callers test it before use.
Ref<ZD_VehicleUpgrade_UpgradeManager> ZD_ModApplier::UpgradeManager() {
    return Cached(Object(), upgradeManager_);
}
Ref<ZD_VehicleUpgrade_PaintManager> ZD_ModApplier::PaintManager() {
    return Cached(Object(), paintManager_);
}
Ref<ZD_VehicleUpgrade_GlassManager> ZD_ModApplier::GlassManager() {
    return Cached(Object(), glassManager_);
}
Ref<ZD_VehicleUpgrade_WheelManager> ZD_ModApplier::WheelManager() {
    return Cached(Object(), wheelManager_);
}
Ref<ZD_VehicleUpgrade_DecalManager> ZD_ModApplier::DecalManager() {
    return Cached(Object(), decalManager_);
}
Ref<ZD_VehicleUpgrade_SpoilerManager> ZD_ModApplier::SpoilerManager() {
    return Cached(Object(), spoilerManager_);
}
Ref<ZD_VehicleUpgrade_NeonManager> ZD_ModApplier::NeonManager() {
    return Cached(Object(), neonManager_);
}
Ref<ZD_VehicleUpgrade_SirenManager> ZD_ModApplier::SirenManager() {
    return Cached(Object(), sirenManager_);
}

// Looks on the car's own object, not through its children as the manager accessors do.
Ref<CarController> ZD_ModApplier::Controller() {
    if (!carController_) carController_ = Object().Get<CarController>();
    return carController_;
}

// An unset hook counts as "not remote", so without an online race the car is dressed from its
// record.
bool ZD_ModApplier::IsRemoteCopy() const {
    return isRemoteCopy && isRemoteCopy(Object());
}

// Runs for local and remote cars alike. A remote copy thus starts with these parts off, and
// DressRemote has only to switch on what arrived.
void ZD_ModApplier::OnCreate() {
    if (const auto spoilers = SpoilerManager()) spoilers->DisableAll();
    if (const auto neons = NeonManager()) neons->DisableAll();
    if (const auto sirens = SirenManager()) sirens->DisableAll();
    if (const auto decals = DecalManager()) decals->DisableAll();
}

void ZD_ModApplier::OnEnable() {
    Dress();
}

void ZD_ModApplier::Dress() {
    // The opponent's copy keeps its blank look until its values arrive.
    if (IsRemoteCopy()) return;
    // The managers must go first: ReadLook checks which children are active and what colour their
    // materials have, and that is right only once the parts are on.
    InitializeManagers();
    ReadLook();
}

void ZD_ModApplier::InitializeManagers() {
    if (const auto spoilers = SpoilerManager()) spoilers->Initialize();
    if (const auto sirens = SirenManager()) sirens->Initialize();
    if (const auto neons = NeonManager()) neons->Initialize();
    if (const auto wheels = WheelManager()) wheels->Initialize();
    if (const auto paint = PaintManager()) paint->Initialize();
    if (const auto glass = GlassManager()) glass->Initialize();
    if (const auto upgrades = UpgradeManager()) upgrades->Initialize();
    if (const auto decals = DecalManager()) decals->Initialize();
}

// Spoiler, neon, siren, paint and glass are read off the model; wheels, suspension, cambers and
// decals come from stored values.
void ZD_ModApplier::ReadLook() {
    if (const auto spoilers = SpoilerManager())
        sent.spoilerIndex = LastActiveChild(spoilers->Object(), sent.spoilerIndex);
    if (const auto neons = NeonManager()) sent.neonIndex = LastActiveChild(neons->Object(), sent.neonIndex);
    if (const auto sirens = SirenManager()) sent.sirenIndex = LastActiveChild(sirens->Object(), sent.sirenIndex);
    if (const auto paint = PaintManager()) LastPartColor(paint->paints, sent.paint);
    if (const auto glass = GlassManager()) LastPartColor(glass->glasss, sent.glass);
    const std::optional<CarProperty> car = car_record::OfCurrentCar();
    // In the showroom just the rim is read, from the preferences, with -1 when none is saved.
    // Elsewhere the record supplies rim, suspension and cambers; without a record, the earlier
    // values stay.
    if (WheelManager()) {
        if (ZD_MainMenuHandler::Instance()) {
            sent.wheelIndex = PlainPrefs().GetInt(
                car_record::RootName(*this) + std::string(ZD_VehicleUpgrade_WheelManager::kSelectedWheelKey), -1);
        } else if (car) {
            sent.wheelIndex = car->currentCarJant;
            sent.frontIndex = car->carFrontSuspension;
            sent.rearIndex = car->carRearSuspension;
            sent.frontcamberIndex = car->carFrontCamber;
            sent.rearcamberIndex = car->carRearCamber;
        }
    }
    // Stops at the shorter of the two lists, so a record with fewer than four decals leaves the
    // remaining slots as they were.
    if (DecalManager() && car)
        for (size_t slot = 0; slot < sent.decalIndex.size() && slot < car->currentDecal.size(); ++slot)
            sent.decalIndex[slot] = car->currentDecal[slot];
}

// Reading fills `received` and changes nothing on the model; that is left to DressRemote.
void ZD_ModApplier::OnSerializeView(ModStream& stream) {
    if (stream.IsWriting()) {
        sent.Serialize(stream);
    } else {
        received.Serialize(stream);
    }
}

// Dresses the copy once, on the first step at which the hook reports it as remote. A local car
// returns here on each step without setting `initialized`.
void ZD_ModApplier::OnPhysicsStep() {
    if (initialized || !IsRemoteCopy()) return;
    DressRemote();
    initialized = true;
}

// Sets the parts directly and does not call the managers' Initialize: the neon one, for instance,
// would light the colour in this player's own record.
void ZD_ModApplier::DressRemote() {
    const ModLook& look = received;
    // The look carries no separate spoiler colour, so the spoiler takes the body's paint.
    if (const auto spoilers = SpoilerManager(); spoilers && look.spoilerIndex != -1)
        if (const Ref<SceneObject> spoiler = SwitchOnChild(spoilers->Object(), look.spoilerIndex))
            if (const Ref<ZD_VehicleUpgrade_Spoiler> part = spoiler->Get<ZD_VehicleUpgrade_Spoiler>())
                ColorParts(std::vector<Ref<ZD_VehicleUpgrade_Spoiler>>{part}, look.paint);
    if (const auto neons = NeonManager(); neons && look.neonIndex != -1) SwitchOnChild(neons->Object(), look.neonIndex);
    if (const auto sirens = SirenManager(); sirens && look.sirenIndex != -1)
        SwitchOnChild(sirens->Object(), look.sirenIndex);
    // A body painted plain white is indistinguishable from nothing received, so it keeps the stock paint.
    if (const auto paint = PaintManager(); paint && !(look.paint == kNothingReceived)) {
        // InitializeManagers does not run on a remote copy, so the list is gathered here before it
        // is coloured.
        paint->paints = paint->Object().GetAllInChildren<ZD_VehicleUpgrade_Paint>(Search::WithInactive);
        ColorParts(paint->paints, look.paint);
    }
    // Unlike the paint's, the glass alpha travels, so white glass of alpha 1 still differs from
    // "nothing received" and is applied.
    if (const auto glass = GlassManager(); glass && !(look.glass == kNothingReceived)) {
        glass->glasss = glass->Object().GetAllInChildren<ZD_VehicleUpgrade_Glass>(Search::WithInactive);
        ColorParts(glass->glasss, look.glass);
    }
    const Ref<CarController> car = Controller();
    if (WheelManager() && car) {
        // An index without a rim template leaves the wheels as they are.
        if (const Template* rim = ZD_Wheels::Instance().Rim(look.wheelIndex))
            VehicleTuning::ChangeWheels(*car, *rim, true);
        VehicleTuning::SetFrontSuspensionsDistances(*car, look.frontIndex);
        VehicleTuning::SetRearSuspensionsDistances(*car, look.rearIndex);
        // Nothing received, or never tuned: the copy keeps the cambers it was built with.
        if (look.frontcamberIndex != CarProperty::kUntuned) VehicleTuning::SetFrontCambers(*car, look.frontcamberIndex);
        if (look.rearcamberIndex != CarProperty::kUntuned) VehicleTuning::SetRearCambers(*car, look.rearcamberIndex);
    }
    if (const auto decals = DecalManager())
        for (size_t slot = 0; slot < look.decalIndex.size(); ++slot) {
            if (look.decalIndex[slot] == -1) continue;
            // The slot has to be chosen before the call below, which is handed the material index
            // but not the slot.
            decals->selectedIndex = static_cast<int>(slot);
            decals->SetDecalMaterial(look.decalIndex[slot]);
        }
}

}  // namespace dravelin
