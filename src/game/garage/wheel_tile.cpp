/*
 * Runs one tile of the rims panel: ShowWheel puts the rim on the shown car and announces the
 * selection, and the announcement makes the buy button appear for a rim not owned. ShowPopup asks
 * for confirmation, with OnClick and then BuyWheel as the answer. Ownership is read from the
 * database each time through Owned, so a purchase needs no copy of the record to be renewed here.
 */
#include "game/garage/wheel_tile.h"

#include "engine/core/text.h"
#include "engine/scene/lookup.h"
#include "game/car/car_body_controller.h"
#include "game/garage/shop.h"
#include "game/garage/ui_event.h"
#include "game/garage/wheel_manager.h"
#include "game/record/game_config.h"

namespace dravelin {

using shop::Show;

ModificationPriceInfo ZD_UIModificationWheel::PriceOf(int wheelIndex) {
    const auto& prices = GameConfig::WheelPrices();
    const auto found = prices.find(wheelIndex);
    return found != prices.end() ? found->second : ModificationPriceInfo{kFallbackPrice, false};
}

CarProperty ZD_UIModificationWheel::EnsureCurrentCarProperty(CarMap* cars) {
    CarMap fresh;
    if (!cars) {
        fresh = Database::Instance().CarCustomizationInfos();
        cars = &fresh;
    }
    const std::string name = Database::Instance().CurrentCar();
    auto found = cars->find(name);
    if (found == cars->end()) {
        CarProperty made;
        made.carName = name;
        // The new entry goes into the map that was passed in, or into the local copy; the database
        // is not changed. The caller gets a copy of the entry, so changing it alters neither.
        found = cars->emplace(name, made).first;
    }
    return found->second;
}

void ZD_UIModificationWheel::OnCreate() {
    priceInfo = PriceOf(wheelIndex);
    ZD_UIEvent::SelectWheelEvent.Subscribe(this, &ZD_UIModificationWheel::ShowHideWheelImage);
}

void ZD_UIModificationWheel::OnEnable() {
    RefreshPriceInfo();
    const CarProperty car = EnsureCurrentCarProperty();
    // A rim only tried on does not count: it must be both owned and the car's stored one.
    Show(selectedImage, shop::Holds(car.carJant, wheelIndex) && car.currentCarJant == wheelIndex);
    // Stays hidden until a selection event shows that this rim is being tried on.
    Show(buyButton, false);
}

bool ZD_UIModificationWheel::Owned() const {
    return shop::Holds(EnsureCurrentCarProperty().carJant, wheelIndex);
}

void ZD_UIModificationWheel::RefreshPriceInfo() {
    // The stock wheels' tile has no price and is never sold, so its label and icons are left
    // alone.
    if (wheelIndex == CarProperty::kNone) return;
    if (Owned()) {
        Show(priceImage, false);
        if (priceLabel && priceLabel->text != kUnlockedLabel) priceLabel->text = std::string(kUnlockedLabel);
        return;
    }
    Show(priceImage, true);
    const std::string amount = FormatAmount(priceInfo.price.Value());
    if (priceLabel && priceLabel->text != amount) priceLabel->text = amount;
    Show(goldIcon, priceInfo.isGold.Value());
    Show(cashIcon, !priceInfo.isGold.Value());
}

void ZD_UIModificationWheel::ShowWheel() {
    const Ref<ZD_VehicleUpgrade_WheelManager> manager = FindFirst<ZD_VehicleUpgrade_WheelManager>();
    if (!manager) return;
    // A rim not owned is only tried on: the record keeps the car's own.
    manager->UpdateWheel(wheelIndex, Owned());
    if (const Ref<CarBodyController> body = manager->Object().GetInParent<CarBodyController>()) body->CalOn(wheelIndex);
    // Sent after the rim is fitted; subscribed tiles then set their highlight and buy button, this
    // one among them.
    ZD_UIEvent::SelectWheelEvent.Raise(wheelIndex);
}

void ZD_UIModificationWheel::ShowPopup() {
    shop::Confirm(priceInfo, js, ScreenAction(this, &ZD_UIModificationWheel::OnClick),
                  "RIM " + std::to_string(wheelIndex + 1));
}

void ZD_UIModificationWheel::OnClick() {
    // The tile may not have been refreshed since the rim was bought.
    if (Owned()) return;
    BuyWheel();
}

bool ZD_UIModificationWheel::CheckCanPurchased() const {
    return shop::CanAfford(priceInfo);
}

void ZD_UIModificationWheel::BuyWheel() {
    const bool bought = shop::Buy(priceInfo, [this](CarProperty& car) {
        // Keeps the list as it was before this rim is added.
        baseCarJant = car.carJant;
        // A rim already in the list is not added twice.
        if (!shop::Holds(car.carJant, wheelIndex)) car.carJant.push_back(wheelIndex);
        car.currentCarJant = wheelIndex;
    });
    if (!bought) return;
    // Has to follow the purchase: Owned then finds the rim, so UpdateWheel stores it as the car's
    // instead of only trying it on.
    ShowWheel();
    RefreshPriceInfo();
}

void ZD_UIModificationWheel::ShowHideWheelImage(int selected) {
    Show(selectedImage, selected == wheelIndex);
    Show(buyButton, selected == wheelIndex && wheelIndex != CarProperty::kNone && !Owned());
}

}  // namespace dravelin
