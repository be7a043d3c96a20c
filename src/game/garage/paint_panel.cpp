/*
 * Tries the swatch's colour on the shown car and sells it. UpdateColorRGB paints the car, fills
 * color and cColor and sets previewed_, the flag without which ShowPopup, Upgrade and Buy do
 * nothing. A confirmed popup runs OnClick, which paints once more and then pays. The flag falls on
 * a finished purchase and on each new showing of the panel.
 */
#include "game/garage/paint_panel.h"

#include "engine/scene/lookup.h"
#include "game/car/car_record.h"
#include "game/garage/main_menu_handler.h"
#include "game/garage/mod_applier.h"
#include "game/garage/paint_manager.h"
#include "game/garage/shop.h"
#include "game/garage/spoiler_manager.h"
#include "game/record/database.h"
#include "game/record/game_config.h"

namespace dravelin {

ZD_UI_Color::ZD_UI_Color() : priceInfo(GameConfig::ColorChangePrice().Value(), false) {}

void ZD_UI_Color::OnEnable() {
    // A colour tried on in an earlier showing is no longer on the car.
    previewed_ = false;
    if (buyButton) buyButton->SetActive(false);
    // Until a pick, the swatch shows the paint that the car wears.
    if (const Ref<ZD_VehicleUpgrade_PaintManager> manager = GetCurrentPaintManager(); manager && ccColor)
        ccColor->color = manager->RColor.WithAlpha(1);
}

// The applier of the showroom car comes first, as a search through the scene may find another
// car's manager.
Ref<ZD_VehicleUpgrade_PaintManager> ZD_UI_Color::GetCurrentPaintManager() {
    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    if (showroom && showroom->currentApplier) {
        if (const Ref<ZD_ModApplier> applier = showroom->currentApplier->Get<ZD_ModApplier>())
            if (Ref<ZD_VehicleUpgrade_PaintManager> manager = applier->PaintManager()) return manager;
    }
    return FindFirst<ZD_VehicleUpgrade_PaintManager>();
}

std::string ZD_UI_Color::GetTargetCarName() {
    if (const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance()) return showroom->ShownCarName();
    return Database::Instance().CurrentCar();
}

void ZD_UI_Color::UpdateColorRGB() {
    const Ref<ZD_VehicleUpgrade_PaintManager> manager = GetCurrentPaintManager();
    if (!manager || !ccColor) return;
    const std::optional<CarProperty> car = car_record::Of(GetTargetCarName());
    if (!car) return;
    const Color picked = ccColor->color;
    // The fifth value is the finish of the car's record, so buying a colour keeps the finish.
    // Alpha is forced to 1: a pick of 1, 0, 0, 0.5 on finish 2 becomes 1, 0, 0, 1, 2.
    cColor = {picked.r, picked.g, picked.b, 1, static_cast<float>(PaintFinishOf(*car))};
    color = picked.WithAlpha(1);
    manager->Paint(color);
    previewed_ = true;
    if (buyButton) buyButton->SetActive(true);
    if (car->currentCarSpoiler == CarProperty::kNone) return;
    // Runs after the paint, as the spoiler takes the colour that the paint has stored.
    if (const Ref<ZD_VehicleUpgrade_SpoilerManager> spoilers = FindFirst<ZD_VehicleUpgrade_SpoilerManager>())
        spoilers->SpoColor();
}

void ZD_UI_Color::ShowPopup() {
    if (!previewed_) return;
    shop::Confirm(priceInfo, colorSP, ScreenAction(this, &ZD_UI_Color::OnClick), "PAINT");
}

void ZD_UI_Color::OnClick() {
    // Upgrade must come first: Buy clears previewed_ on success, and Upgrade does nothing without
    // it.
    Upgrade();
    Buy();
}

void ZD_UI_Color::Upgrade() {
    if (!previewed_) return;
    if (const Ref<ZD_VehicleUpgrade_PaintManager> manager = GetCurrentPaintManager()) manager->Paint(color);
}

void ZD_UI_Color::Buy() {
    // Nothing was picked: the constructed black is never sold.
    if (!previewed_) return;
    const std::vector<float> bought = cColor;
    // A short balance returns here with previewed_ still set, so the offer stays open.
    if (!shop::Buy(priceInfo, GetTargetCarName(), [&bought](CarProperty& car) { car.carBodyColor = bought; })) return;
    // Bought: the offer goes until another colour is tried on.
    previewed_ = false;
    if (buyButton) buyButton->SetActive(false);
    shop::PlayPurchaseSound(Object(), purchaseSound);
}

}  // namespace dravelin
