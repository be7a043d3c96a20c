/*
 * Lets the player try a spoiler on the car, buy it and fit it. A press runs ShowSpoiler, which
 * changes the model at once but the record only for an owned spoiler; a purchase runs from
 * ShowPopup to Buy, which adds the spoiler to the owned list and selects it in one record change.
 * Both paths raise SelectSpoilerEvent, from which the tiles set their selection marks.
 */
#include "game/garage/spoiler_tile.h"

#include "engine/core/text.h"
#include "engine/scene/lookup.h"
#include "game/car/car_record.h"
#include "game/garage/shop.h"
#include "game/garage/spoiler_manager.h"
#include "game/garage/ui_event.h"
#include "game/record/database.h"
#include "game/record/game_config.h"

namespace dravelin {

using shop::Show;

ModificationPriceInfo ZD_UI_Spoiler::PriceOf(int index) {
    const auto& prices = GameConfig::SpoilerPrices();
    const auto found = prices.find(index);
    return found != prices.end() ? found->second : ModificationPriceInfo{kFallbackGold, true};
}

void ZD_UI_Spoiler::OnCreate() {
    priceInfo = PriceOf(index);
    // Subscribed at creation, once per tile, because OnEnable can run many times.
    ZD_UIEvent::SelectSpoilerEvent.Subscribe(this, &ZD_UI_Spoiler::SelectedEventListener);
}

void ZD_UI_Spoiler::OnEnable() {
    // The index may have been set after creation by the screen recipe.
    priceInfo = PriceOf(index);
    CheckPurchase();
}

void ZD_UI_Spoiler::CheckPurchase() {
    purchased = false;
    Show(buyButton, true);
    if (!FindFirst<ZD_VehicleUpgrade_SpoilerManager>()) return;
    const CarProperty car = car_record::OfCurrentCar().value_or(CarProperty{});
    purchased = index == CarProperty::kNone || shop::Holds(car.carSpoiler, index);
    Show(buyButton, !purchased);
    Show(goldIcon, !purchased && priceInfo.isGold.Value());
    Show(cashIcon, !purchased && !priceInfo.isGold.Value());
    if (priceText) priceText->text = purchased ? std::string() : FormatAmount(priceInfo.price.Value());
}

void ZD_UI_Spoiler::SelectedEventListener(int selected) {
    Show(selectedImage, selected == index);
}

void ZD_UI_Spoiler::ShowSpoiler() {
    const Ref<ZD_VehicleUpgrade_SpoilerManager> manager = FindFirst<ZD_VehicleUpgrade_SpoilerManager>();
    // Has to come before UpgradeSave, which decides by the `purchased` flag set here.
    CheckPurchase();
    if (manager) manager->Upgrade(index, false);
    UpgradeSave();
    ZD_UIEvent::SelectSpoilerEvent.Raise(index);
}

void ZD_UI_Spoiler::UpgradeSave() {
    if (!purchased) return;
    // The "none" tile counts as purchased, so pressing it stores -1 and leaves the car without a
    // spoiler.
    car_record::ChangeCurrentCar([this](CarProperty& car) { car.currentCarSpoiler = index; });
    Database::Instance().Save(true);
}

void ZD_UI_Spoiler::ShowPopup() {
    // Indices start at 0 but the player counts from 1: index 2 is offered as "SPOILER 3".
    shop::Confirm(priceInfo, ss, ScreenAction(this, &ZD_UI_Spoiler::Buy), "SPOILER " + std::to_string(index + 1));
}

void ZD_UI_Spoiler::Buy() {
    // A tile not refreshed since its spoiler was bought must not charge again.
    CheckPurchase();
    if (purchased) return;
    const bool bought = shop::Buy(priceInfo, [this](CarProperty& car) {
        // Keeps the owned list as it was before the purchase. With {0, 2} owned, buying 3 leaves
        // {0, 2} here and {0, 2, 3} in the record; the check below keeps an index from being
        // listed twice.
        baseCarSpoiler = car.carSpoiler;
        if (!shop::Holds(car.carSpoiler, index)) car.carSpoiler.push_back(index);
        car.currentCarSpoiler = index;
    });
    if (!bought) return;
    Upgrade();
    ZD_UIEvent::SelectSpoilerEvent.Raise(index);
    shop::PlayPurchaseSound(Object(), purchaseSound);
}

void ZD_UI_Spoiler::Upgrade() {
    if (const Ref<ZD_VehicleUpgrade_SpoilerManager> manager = FindFirst<ZD_VehicleUpgrade_SpoilerManager>())
        manager->Upgrade(index, true);
    CheckPurchase();
}

}  // namespace dravelin
