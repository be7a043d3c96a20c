#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "game/record/modification_price_info.h"

namespace dravelin {

class Texture;
class ZD_VehicleUpgrade_PaintManager;

// The paint panel: the picked colour is tried on the shown car with its stored finish, and sold for a fixed cash
// price. A purchase is offered only once a colour has been tried on in this showing of the panel, so a press on buy
// never pays for a colour the player did not see. The screen recipe fills in the widget fields.
class ZD_UI_Color : public Component {
public:
    ModificationPriceInfo priceInfo;
    Color color = kTransparent;
    std::vector<float> cColor{0, 0, 0, 1, 0};
    Ref<Graphic> ccColor;  // The picker's swatch: its colour is the one to try on.
    Ref<SceneObject> buyButton;
    std::shared_ptr<Texture> colorSP;
    AudioClipPtr purchaseSound;

    ZD_UI_Color();

    // Tries the swatch's colour on the shown car; the record is not written.
    void UpdateColorRGB();
    void ShowPopup();
    void OnClick();
    void Upgrade();
    void Buy();
    bool Previewed() const { return previewed_; }

    static Ref<ZD_VehicleUpgrade_PaintManager> GetCurrentPaintManager();
    // The car on display in the showroom, else the current car.
    static std::string GetTargetCarName();

protected:
    void OnEnable() override;

private:
    bool previewed_ = false;
};

}  // namespace dravelin
