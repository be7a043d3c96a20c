#include "game/garage/customisation_hooks.h"

#include "engine/scene/scene_object.h"
#include "game/car/car_hooks.h"
#include "game/garage/car_customization_market.h"
#include "game/garage/spoiler_manager.h"

namespace dravelin {

void CustomisationHooks::Install() {
    CarHooks::workingCopy = []() -> CarProperty* {
        const Ref<CarCustomizationMarketManager> market = CarCustomizationMarketManager::Instance();
        return market ? &market->buyedCarProperty : nullptr;
    };
    CarHooks::saveWorkingCopy = [] {
        if (const Ref<CarCustomizationMarketManager> market = CarCustomizationMarketManager::Instance())
            market->Save(false);
    };
    CarHooks::spoilerHolder = [](SceneObject& car) -> SceneObject* {
        const Ref<ZD_VehicleUpgrade_SpoilerManager> spoilers =
            car.GetInChildren<ZD_VehicleUpgrade_SpoilerManager>(Search::WithInactive);
        return spoilers ? &spoilers->Object() : nullptr;
    };
}

}  // namespace dravelin
