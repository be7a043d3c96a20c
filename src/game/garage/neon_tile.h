#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace dravelin {

// A tile of the neon panel: its colour lights under the car, and it sells that colour for cash. The car's record alone
// says which colours are owned, so a record restored elsewhere keeps them. Index -1 is the "none" tile, always owned.
class ZD_UI_Neon : public Component {
public:
    int index = -1;
    int price = 0;    // Cash; the screen recipe sets it, else the first upgrade price.
    std::string key;  // The colour name of the index on the car's neon.
    bool purchased = false;
    Ref<SceneObject> buyButton;
    Ref<Text> priceText;
    AudioClipPtr purchaseSound;
    std::vector<int> baseCarNeon;

    static int DefaultPrice();

    void Upgrade();
    void UpgradeSave();
    void Buy();
    void CheckPurchase();

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace dravelin
