#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace dravelin {

class ZD_VehicleUpgrade_DecalManager;

// A tile of the decals panel: a tap puts its decal on the slot being edited, the price button buys it for that slot.
// A decal counts as bought only while it is the one stored for the slot being edited, so another decal for a slot
// costs again; index -1 clears the slot, for free.
class ZD_UI_SetDecal : public Component {
public:
    int index = -1;  // Decal material index.
    int price = 0;   // Cash; the screen recipe sets it, else the first upgrade price.
    bool purchased = false;
    Ref<SceneObject> buyButton;
    Ref<Text> priceText;
    Ref<SceneObject> selectedImage;  // Shown while the slot being edited wears this decal.
    AudioClipPtr purchaseSound;
    std::vector<int> baseCarDecals{-1, -1, -1, -1};

    // A slot was given a decal, or bought one: every tile says again what it offers.
    static inline Event<> DecalChanged;

    void SetDecal();
    void UpgradeSave();
    void Buy();
    void CheckPurchase();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    // The shown car's decal manager in the showroom, else the first one in the scene.
    static Ref<ZD_VehicleUpgrade_DecalManager> Manager();
    void StoreInSlot();
};

}  // namespace dravelin
