#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "game/record/modification_price_info.h"

namespace dravelin {

class CarColorPickController;
class Texture;
class ZD_VehicleUpgrade_GlassManager;

// The window-tint panel: the picked colour and its own opacity slider, tried on the shown car at once and sold for the
// paint job's cash price. Every tint passes the glass clamp. A purchase is offered only once the player has picked a
// colour or moved the opacity in this showing. The screen recipe fills in the widget fields.
class ZD_UI_Glass : public Component {
public:
    static inline Ref<ZD_UI_Glass> activeGlassEditor;

    ModificationPriceInfo priceInfo;
    Color color = kTransparent;
    std::vector<float> cColor{0, 0, 0, 0};
    Ref<Slider> TSlider;  // Opacity, 0..1 across the allowed band.
    Ref<Graphic> ccColor;
    Ref<SceneObject> buyButton;
    std::shared_ptr<Texture> colorSP;
    AudioClipPtr purchaseSound;
    Ref<CarColorPickController> colorPicker;
    bool pickerHasSelection = false;
    Color pickerSelectedColor = kTransparent;

    ZD_UI_Glass();

    // Every picker change comes here: the open panel takes it; with no tint panel on screen the windows are left
    // alone unless forced.
    static void ApplyPickerColorToActiveGlass(Color picked, bool force = false);
    static void PaintCurrentVehicleGlassStatic(Color tint);
    static Ref<ZD_VehicleUpgrade_GlassManager> CurrentGlassManager();

    void UpdateColorRGB(bool) { ApplyCurrentGlassColor(); }
    void ApplyCurrentGlassColor();
    void PickerChanged(Color picked);
    void OpacityChanged(float value);
    float SelectedOpacity() const;
    Color SelectedColor() const;
    void ShowPopup();
    void OnClick();
    void Upgrade();
    void Buy();
    bool Offered() const { return offered_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Load();
    void Offer(bool shown);

    bool offered_ = false;
    bool sliderWired_ = false;
};

}  // namespace dravelin
