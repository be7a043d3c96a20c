/*
 * Runs the window tint panel, from the colour it opens with to the sale. Picker and slider changes
 * meet in ApplyCurrentGlassColor, which joins the selected colour and opacity into one tint, keeps
 * it in color and cColor and paints the car. offered_ is raised by such a change and gates the
 * popup, the upgrade and the sale. Until the sale goes through, the car's record is not written.
 * The static activeGlassEditor leads outside picks to the enabled panel.
 */
#include "game/garage/glass_panel.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/lookup.h"
#include "game/car/car_customization.h"
#include "game/car/car_record.h"
#include "game/garage/color_picker.h"
#include "game/garage/glass_manager.h"
#include "game/garage/glass_tint.h"
#include "game/garage/main_menu_handler.h"
#include "game/garage/mod_applier.h"
#include "game/garage/shop.h"
#include "game/record/database.h"
#include "game/record/game_config.h"

namespace dravelin {

namespace {

constexpr float kOpacityBand = glass_tint::kMaxGlassOpacity - glass_tint::kMinGlassOpacity;
constexpr float kVisibleChannel = 0.01f;

void TintUnder(SceneObject& root, Color tint) {
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Search::WithInactive))
        if (renderer) glass_tint::PaintRenderer(*renderer, tint, true);
}

}  // namespace

ZD_UI_Glass::ZD_UI_Glass() : priceInfo(GameConfig::ColorChangePrice().Value(), false) {}

// The shown car's manager comes first. Without a showroom, an applier or a glass manager on it,
// the first one in the scene is used, and that may be null.
Ref<ZD_VehicleUpgrade_GlassManager> ZD_UI_Glass::CurrentGlassManager() {
    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    if (showroom && showroom->currentApplier) {
        if (const Ref<ZD_ModApplier> applier = showroom->currentApplier->Get<ZD_ModApplier>())
            if (Ref<ZD_VehicleUpgrade_GlassManager> manager = applier->GlassManager()) return manager;
    }
    return FindFirst<ZD_VehicleUpgrade_GlassManager>();
}

void ZD_UI_Glass::PaintCurrentVehicleGlassStatic(Color tint) {
    // Some callers pass a tint that has already been through ToGlassTint, so a second pass must
    // not shift the colour.
    tint = glass_tint::ToGlassTint(tint);
    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    if (showroom && showroom->currentApplier) {
        TintUnder(*showroom->currentApplier, tint);
        return;
    }
    if (const Ref<ZD_ModApplier> applier = FindFirst<ZD_ModApplier>()) TintUnder(applier->Object(), tint);
    // Away from the showroom, the current car's own windows too, by what its model names as windows.
    const std::string& current = Database::Instance().CurrentCar();
    for (const Ref<CarCustomization>& car : FindAll<CarCustomization>()) {
        const std::string name =
            car->currentCarName.empty() ? car_record::WithoutClone(car->Object().Name()) : car->currentCarName;
        // An empty current car name lets every car through; otherwise only models of the current
        // car are painted.
        if (!current.empty() && name != current) continue;
        // This is a copy, so adding carWindow does not lengthen the car's own list.
        std::vector<Ref<SceneObject>> named = car->windows;
        if (car->carWindow) named.push_back(car->carWindow);
        for (const Ref<SceneObject>& window : named)
            if (window)
                for (const Ref<MeshRenderer>& renderer : window->GetAllInChildren<MeshRenderer>(Search::WithInactive))
                    glass_tint::PaintRenderer(*renderer, tint, false);
        // The whole model is searched only when the car names no windows at all.
        if (named.empty()) TintUnder(car->Object(), tint);
    }
}

void ZD_UI_Glass::OnEnable() {
    activeGlassEditor = this;
    if (!colorPicker) colorPicker = Object().GetInParent<CarColorPickController>();
    if (!colorPicker) colorPicker = FindFirst<CarColorPickController>();
    if (colorPicker) colorPicker->onUIChanged.Subscribe(this, &ZD_UI_Glass::PickerChanged);
    // OnDisable does not take this listener off, so the flag keeps a reopened panel from adding a
    // second one. The check inside the listener silences it while another panel, or none, is
    // active.
    if (TSlider && !sliderWired_) {
        TSlider->onValueChanged.AddListener(this, [this](float value) {
            if (activeGlassEditor == this) OpacityChanged(value);
        });
        sliderWired_ = true;
    }
    // The picker is already subscribed here. Should the reset report a colour, Load and
    // Offer(false) must come after it, so that it counts neither as a pick nor as an offer.
    if (colorPicker) colorPicker->ResetPickerToVividDefault(false);
    Load();
    Offer(false);
    PaintCurrentVehicleGlassStatic(color);
}

void ZD_UI_Glass::OnDisable() {
    if (colorPicker) colorPicker->onUIChanged.Unsubscribe(this);
    // Another panel may have become active in the meantime, and its entry must stay.
    if (activeGlassEditor == this) activeGlassEditor = nullptr;
}

void ZD_UI_Glass::Load() {
    Color stored = glass_tint::kDefaultGlassColor;
    if (const Ref<ZD_VehicleUpgrade_GlassManager> manager = FindFirst<ZD_VehicleUpgrade_GlassManager>()) {
        const Color shown = manager->RColor;
        // A shown tint that is almost transparent or almost black is taken as not set, and the
        // default stays.
        if (shown.a > kVisibleChannel && std::max({shown.r, shown.g, shown.b}) > kVisibleChannel) stored = shown;
    }
    // The record has the last word: its colour replaces both the default and the tint found on the
    // model.
    if (const std::optional<CarProperty> car = car_record::OfCurrentCar()) {
        if (car->carGlassColor && car->carGlassColor->size() >= 4) {
            const std::vector<float>& c = *car->carGlassColor;
            stored = {c[0], c[1], c[2], c[3]};
        }
    }
    stored = glass_tint::ToGlassTint(stored);
    if (ccColor) ccColor->color = stored;
    // Set without notice, since a change event would run OpacityChanged and put the tint on offer
    // before anything was picked.
    if (TSlider) TSlider->SetValueWithoutNotify(0);
    // The alpha matches the slider, just put at 0, so the panel opens with the lowest opacity
    // whatever the record holds.
    color = stored.WithAlpha(glass_tint::kMinGlassOpacity);
    cColor = {color.r, color.g, color.b, color.a};
    pickerSelectedColor = stored.WithAlpha(1);
    pickerHasSelection = false;
}

float ZD_UI_Glass::SelectedOpacity() const {
    // The slider runs over the allowed band, not from clear to solid. With limits of 0.2 and 0.8,
    // a slider at 0.5 would give 0.2 + 0.6 * 0.5 = 0.5.
    if (TSlider) return glass_tint::kMinGlassOpacity + kOpacityBand * std::clamp(TSlider->Value(), 0.0f, 1.0f);
    if (ccColor) return std::clamp(ccColor->color.a, glass_tint::kMinGlassOpacity, glass_tint::kMaxGlassOpacity);
    return glass_tint::kMinGlassOpacity;
}

Color ZD_UI_Glass::SelectedColor() const {
    // A pick wins over the swatch, and the swatch over the picker's own colour. The alpha returned
    // does not matter, as ApplyCurrentGlassColor replaces it.
    if (pickerHasSelection) return pickerSelectedColor;
    if (ccColor) return ccColor->color;
    if (colorPicker) return colorPicker->CurrentColor();
    return color;
}

void ZD_UI_Glass::ApplyCurrentGlassColor() {
    const Color tint = glass_tint::ToGlassTint(SelectedColor().WithAlpha(SelectedOpacity()));
    color = tint;
    cColor = {tint.r, tint.g, tint.b, tint.a};
    if (const Ref<ZD_VehicleUpgrade_GlassManager> manager = CurrentGlassManager()) manager->Paint(tint);
    PaintCurrentVehicleGlassStatic(tint);
}

void ZD_UI_Glass::PickerChanged(Color picked) {
    // The picker's alpha is dropped. Without a slider, SelectedOpacity reads the swatch's old
    // alpha before this line overwrites the colour, so the opacity survives the pick.
    if (ccColor) ccColor->color = picked.WithAlpha(SelectedOpacity());
    pickerSelectedColor = picked.WithAlpha(1);
    // The pick has to be stored before the next call, which reads it through SelectedColor.
    pickerHasSelection = true;
    ApplyCurrentGlassColor();
    Offer(true);
}

void ZD_UI_Glass::OpacityChanged(float value) {
    if (ccColor) ccColor->color.a = glass_tint::kMinGlassOpacity + kOpacityBand * std::clamp(value, 0.0f, 1.0f);
    ApplyCurrentGlassColor();
    Offer(true);
}

void ZD_UI_Glass::Offer(bool shown) {
    offered_ = shown;
    if (buyButton) buyButton->SetActive(shown);
}

void ZD_UI_Glass::ApplyPickerColorToActiveGlass(Color picked, bool force) {
    if (activeGlassEditor && activeGlassEditor->IsRunning()) {
        activeGlassEditor->PickerChanged(picked);
        return;
    }
    // No tint panel on screen: a pick for the paint stays off the windows.
    if (!force) return;
    const Color tint = glass_tint::ToGlassTint(picked.WithAlpha(glass_tint::kMinGlassOpacity));
    const Ref<ZD_VehicleUpgrade_GlassManager> current = CurrentGlassManager();
    if (current) current->Paint(tint);
    PaintCurrentVehicleGlassStatic(tint);
    // The current manager has been painted above, so it is left out here.
    for (const Ref<ZD_VehicleUpgrade_GlassManager>& manager : FindAll<ZD_VehicleUpgrade_GlassManager>())
        if (manager && manager != current) manager->Paint(tint);
}

void ZD_UI_Glass::ShowPopup() {
    if (!offered_) return;
    shop::Confirm(priceInfo, colorSP, ScreenAction(this, &ZD_UI_Glass::OnClick), "WINDOW TINT");
}

void ZD_UI_Glass::OnClick() {
    // Upgrade leaves offered_ raised, and Buy depends on that to go on.
    Upgrade();
    Buy();
}

void ZD_UI_Glass::Upgrade() {
    if (!offered_) return;
    ApplyCurrentGlassColor();
}

void ZD_UI_Glass::Buy() {
    // Nothing was picked: the tint already on the windows is not sold again.
    if (!offered_) return;
    ApplyCurrentGlassColor();
    const std::vector<float> bought = cColor;
    // The colour is captured by reference, so shop::Buy has to run the change before it returns.
    // If the sale fails, the tint stays on the model and the button stays up for another try.
    if (!shop::Buy(priceInfo, [&bought](CarProperty& car) { car.carGlassColor = bought; })) return;
    Offer(false);
    shop::PlayPurchaseSound(Object(), purchaseSound);
}

}  // namespace dravelin
