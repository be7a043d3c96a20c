#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/fuel/fuel_event_type.h"

namespace dravelin {

class FuelTimer;

// The refill panel: time to the next unit, and a full tank for gold or a rewarded video.
class FillToFuelPanel : public Component {
public:
    static constexpr float kRefreshSeconds = 1;

    Ref<SceneObject> contentObject;
    Ref<Text> remainingTimeText;
    Ref<Text> priceText;
    Ref<Button> filltheFuelWithPriceButton;
    std::string showCarName;
    Ref<FuelTimer> currentFuelTimer;
    int maxAmount = 0;
    bool callUpdate = true;
    bool updateTime = false;
    float updateTimer = kRefreshSeconds;

    void ShowPanel();
    void FuelInfoPanel();
    void WatchAdsButton();
    void FillToFuelWithGold();
    void FillToFullFuel();
    void ClosePanel();

    // "mm:ss" of a remaining time; "00:00" when none.
    static std::string FormatRemaining(float seconds);

protected:
    void OnCreate() override;
    void OnDisable() override { updateTime = false; }

private:
    void OnUpdate() override;
    void OnFuelEvent(const std::string& car, FuelEventType type);
    int Price() const;
};

}  // namespace dravelin
