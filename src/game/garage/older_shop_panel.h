#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/garage/car_customization_market.h"

namespace dravelin {

class CarPerformanceUI;

// One kind of the older shop's upgrades: its stored level, and only the next level's button usable.
struct OlderUpgradeRow {
    CarCustomizationMarketManager::Category category = CarCustomizationMarketManager::Power;
    Ref<Text> levelText;
    std::array<Ref<Selectable>, CarCustomizationMarketManager::kTopLevel> levels;
};

// The older shop's panel: on each showing it takes the working copy of the car on display and the chassis values into
// its sliders; its level buttons follow the stored levels of the current car.
class OlderShopPanel : public Component {
public:
    Ref<CarCustomizationMarketManager> market;
    Ref<CarPerformanceUI> performance;
    std::vector<OlderUpgradeRow> rows;

    // The confirm step and the purchase of a level of a kind.
    void Buy(CarCustomizationMarketManager::Category category, int level);
    // The chassis values edited on the sliders go onto the current car's record.
    void SaveChassis();
    // What the sliders tried on the shown car goes; the stored values come back.
    void PutBack();

protected:
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace dravelin
