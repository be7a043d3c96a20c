#pragma once

#include "engine/core/event.h"
#include "engine/ui/text.h"
#include "game/store/chest_gift_info.h"

namespace dravelin {

// The panel that shows what a chest gave.
class GiftShowPanel : public Component {
public:
    Ref<SceneObject> giftShowPanel;
    Ref<SceneObject> giftGoldPanel, giftCashPanel;
    Ref<Text> giftAmountText;

    void ShowPanel(const ChestGiftInfo::Gift& gift);
};

// Gives a granted chest's gift: one of the chest's table, credited, saved, uploaded and shown.
class GiftSystem : public Component {
public:
    Ref<GiftShowPanel> giftShowPanel;

    // Raised with the chest's type by a chest that has been granted; a gift system listens while it exists.
    static inline Event<IAPChestType> GiveGiftEvent;

    void GiveRandomGift(IAPChestType chest);
    void GiveGift(IAPChestType chest, const ChestGiftInfo::Gift& gift);

    // The record's part alone, for a grant that no gift system is there to show: it is still paid.
    static ChestGiftInfo::Gift CreditRandomGift(IAPChestType chest);
    static void Credit(IAPChestType chest, const ChestGiftInfo::Gift& gift);

protected:
    void OnCreate() override;
};

}  // namespace dravelin
