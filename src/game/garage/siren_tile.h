#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/scrambled.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace dravelin {

class Texture;

// A tile of the siren row: the siren tile (index 1) buys the roof siren for gold and switches it on; the "none" tile
// (index -1) switches a bought siren off. A siren not owned is never switched on from here.
class ZD_UI_Siren : public Component {
public:
    static constexpr int kSirenIndex = 1;

    int index = kSirenIndex;
    Scrambled<int> price;  // Gold.
    bool purchased = false;
    Ref<SceneObject> buyButton;
    Ref<Text> priceText;
    std::shared_ptr<Texture> ss;
    AudioClipPtr purchaseSound;

    ZD_UI_Siren();

    void Upgrade();
    void ShowPopup();
    void Buy();
    void CheckPurchase();

protected:
    void OnEnable() override;

private:
    // The record has the siren bought, whether on or off.
    static bool SirenOwned();
};

}  // namespace dravelin
