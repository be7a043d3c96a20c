#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "game/record/modification_price_info.h"

namespace dravelin {

class Texture;

// A tile of the spoilers panel. Pressing it shows its spoiler on the car: an owned one becomes the car's, another is
// only tried on until it is bought. Index -1 is the "none" tile, always owned.
class ZD_UI_Spoiler : public Component {
public:
    static constexpr int kFallbackGold = 500;  // For a spoiler without a catalogue price.

    int index = -1;
    ModificationPriceInfo priceInfo{kFallbackGold, true};
    bool purchased = false;
    Ref<SceneObject> buyButton;
    Ref<Text> priceText;
    Ref<SceneObject> goldIcon, cashIcon;  // The price's currency shows.
    Ref<SceneObject> selectedImage;
    std::shared_ptr<Texture> ss;
    AudioClipPtr purchaseSound;
    std::vector<int> baseCarSpoiler;

    static ModificationPriceInfo PriceOf(int index);

    void ShowSpoiler();
    void ShowPopup();
    void Buy();
    void Upgrade();
    void UpgradeSave();
    void CheckPurchase();
    void SelectedEventListener(int selected);

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace dravelin
