#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "game/record/database.h"
#include "game/record/modification_price_info.h"

namespace dravelin {

class Texture;

// A tile of the rims panel. Pressing it fits its rim on the shown car: an owned rim becomes the car's, another is only
// tried on, and only then does the tile offer it for sale. The screen recipe fills in the widget fields.
class ZD_UIModificationWheel : public Component {
public:
    static constexpr std::string_view kUnlockedLabel = "UNLOCKED";
    static constexpr int kFallbackPrice = 20000;  // Cash, for a rim without a catalogue price.

    int wheelIndex = -1;
    ModificationPriceInfo priceInfo{kFallbackPrice, false};
    Ref<Text> priceLabel;
    Ref<SceneObject> goldIcon, cashIcon;  // The price's currency shows.
    Ref<SceneObject> priceImage;
    Ref<SceneObject> selectedImage;
    Ref<SceneObject> buyButton;  // Shown while this rim is tried on and not owned.
    std::vector<int> baseCarJant;
    std::shared_ptr<Texture> js;

    static ModificationPriceInfo PriceOf(int wheelIndex);

    void ShowWheel();
    void ShowPopup();
    void OnClick();
    void BuyWheel();
    bool CheckCanPurchased() const;
    void RefreshPriceInfo();
    // The current car's entry in `cars`, or in a fresh copy of the car map; one with defaults when it has none. Writes
    // nothing.
    static CarProperty EnsureCurrentCarProperty(CarMap* cars = nullptr);
    void ShowHideWheelImage(int selected);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    bool Owned() const;
};

}  // namespace dravelin
