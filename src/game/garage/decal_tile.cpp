/*
 * Runs a tile of the decal shop: try a decal on, buy it, or put the stored one on again. A try-on
 * goes through the decal manager and leaves the record alone, while a purchase or save writes the
 * record. Tiles keep in step through the static DecalChanged event, on which running tiles work
 * out their state again. The edited slot is the manager's selectedIndex, which must be set before
 * a tile is used.
 */
#include "game/garage/decal_tile.h"

#include "engine/core/text.h"
#include "engine/scene/lookup.h"
#include "game/car/car_record.h"
#include "game/garage/decal_manager.h"
#include "game/garage/main_menu_handler.h"
#include "game/garage/mod_applier.h"
#include "game/garage/neon_tile.h"
#include "game/garage/shop.h"
#include "game/record/database.h"

namespace dravelin {

namespace {

Ref<ZD_VehicleUpgrade_DecalManager> ShownCarManager() {
    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    if (!showroom || !showroom->currentApplier) return nullptr;
    const Ref<ZD_ModApplier> applier = showroom->currentApplier->Get<ZD_ModApplier>();
    return applier ? applier->DecalManager() : nullptr;
}

std::vector<int> StoredDecals() {
    const std::optional<CarProperty> car = car_record::OfCurrentCar();
    // Without a current car the tile sees the decals of a default record.
    return car ? car->currentDecal : CarProperty{}.currentDecal;
}

int At(const std::vector<int>& decals, int slot) {
    const bool inside = slot >= 0 && slot < static_cast<int>(decals.size());
    return inside ? decals[static_cast<size_t>(slot)] : CarProperty::kNone;
}

}  // namespace

Ref<ZD_VehicleUpgrade_DecalManager> ZD_UI_SetDecal::Manager() {
    if (const Ref<ZD_VehicleUpgrade_DecalManager> shown = ShownCarManager()) return shown;
    return FindFirst<ZD_VehicleUpgrade_DecalManager>();
}

void ZD_UI_SetDecal::OnCreate() {
    if (price <= 0) price = ZD_UI_Neon::DefaultPrice();
    DecalChanged.Subscribe(this, [this] {
        // Tiles that are not running skip the event, because OnEnable checks them again when they
        // return.
        if (IsRunning()) CheckPurchase();
    });
}

void ZD_UI_SetDecal::OnEnable() {
    baseCarDecals = StoredDecals();
    CheckPurchase();
}

// The price follows the record and the selected mark follows the model. If slot 0 has 2 stored and
// tile 5 is tapped, tile 5 gets the mark but keeps its price, while tile 2 loses the mark and
// stays purchased.
void ZD_UI_SetDecal::CheckPurchase() {
    const Ref<ZD_VehicleUpgrade_DecalManager> manager = Manager();
    if (manager) purchased = At(StoredDecals(), manager->selectedIndex) == index;
    if (index == CarProperty::kNone) purchased = true;
    shop::Show(buyButton, !purchased);
    if (priceText) priceText->text = purchased ? std::string() : FormatAmount(price);
    if (manager) shop::Show(selectedImage, manager->Worn(manager->selectedIndex) == index);
}

void ZD_UI_SetDecal::SetDecal() {
    if (const Ref<ZD_VehicleUpgrade_DecalManager> manager = Manager()) manager->SetDecalMaterial(index);
    DecalChanged.Raise();
    CheckPurchase();
}

void ZD_UI_SetDecal::StoreInSlot() {
    const Ref<ZD_VehicleUpgrade_DecalManager> manager = Manager();
    car_record::ChangeCurrentCar([this, manager](CarProperty& car) {
        baseCarDecals = car.currentDecal;
        const int slot = manager ? manager->selectedIndex : CarProperty::kNone;
        if (slot < 0 || slot >= CarProperty::kDecalSlots) return;
        // A short list must grow before the write. With only {3} stored, index 7 for slot 2 gives
        // 3, kNone, 7, and kNone in whatever slots remain.
        car.currentDecal.resize(CarProperty::kDecalSlots, CarProperty::kNone);
        car.currentDecal[static_cast<size_t>(slot)] = index;
    });
}

void ZD_UI_SetDecal::UpgradeSave() {
    CheckPurchase();
    if (!purchased) return;
    StoreInSlot();
    Database::Instance().Save(true);
    DecalChanged.Raise();
}

void ZD_UI_SetDecal::Buy() {
    // The decal already in the slot is only worn again, never charged twice.
    CheckPurchase();
    // The clearing tile comes this way too, as CheckPurchase counts kNone as purchased;
    // UpgradeSave is what then empties the slot in the record.
    if (purchased) {
        UpgradeSave();
        SetDecal();
        return;
    }
    const Ref<ZD_VehicleUpgrade_DecalManager> manager = Manager();
    const int slot = manager ? manager->selectedIndex : CarProperty::kNone;
    // Nothing is sold without a side to put it on.
    if (slot < 0 || slot >= CarProperty::kDecalSlots) return;
    // The slot is captured by value, so the decal lands in the very slot that was checked above.
    const bool bought = shop::Buy(ModificationPriceInfo{price, false}, [this, slot](CarProperty& car) {
        baseCarDecals = car.currentDecal;
        car.currentDecal.resize(CarProperty::kDecalSlots, CarProperty::kNone);
        car.currentDecal[static_cast<size_t>(slot)] = index;
    });
    // A refused purchase ends here, before the model, the other tiles or the sound are touched.
    if (!bought) return;
    SetDecal();
    shop::PlayPurchaseSound(Object(), purchaseSound);
}

}  // namespace dravelin
