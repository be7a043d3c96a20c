#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/store/chest_gift_info.h"

namespace dravelin {

// A chest button of the store: usable once a cooldown, judged by the server-backed clock at the opening, while its
// countdown follows the device clock. The free chest keeps one grant time in the record, the video chest two.
class IAPChestBase : public Component {
public:
    static constexpr float kFirstRefreshSeconds = 0.1f;
    static constexpr float kRefreshSeconds = 0.5f;

    std::string logger = "[IAPChest] ";
    IAPChestType chestType = IAPChestType::Free;
    int diffHours = 8, diffMinites = 0, diffSeconds = 0;
    Ref<Button> chestButton;
    Ref<Text> remainingChestTimeText;    // "hh:mm:ss"
    Ref<SceneObject> remainingObject;    // Shown while the chest waits.
    Ref<SceneObject> chestUsableObject;  // Shown while it can be opened.

    bool usableChest = true;
    bool isWaiting = false;
    bool successChest = false;
    DateTime nextGiveChestDate;
    double remainingSeconds = 0;  // By the device clock.

    virtual void UseChest();
    void UpdateChest();

    double CooldownSeconds() const;
    // The free chest's stored time, or the older of the video chest's two.
    static DateTime LastGrantTime(IAPChestType chest);

protected:
    void OnEnable() override;
    void OnDisable() override;

    void GiveGift();
};

class IAPChest : public IAPChestBase {
public:
    void UseChest() override;
    // The video chest's button: the chest opens when the video's reward is granted.
    void WatchADS();

    // Writes the grant time where the chest keeps it: the video chest over its older slot.
    static void StoreGrantTime(IAPChestType chest, DateTime time);
    // A video's reward that arrives after the chest's page has gone still opens the chest, under the same checks.
    static void OpenUnseen(IAPChestType chest, double cooldownSeconds);
};

}  // namespace dravelin
