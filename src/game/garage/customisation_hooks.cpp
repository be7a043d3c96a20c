/*
 * Fills the hook slots of the car and race code with lambdas that look up garage objects anew on
 * each call. They capture nothing, so a market manager or car part that appears after Install is
 * still found. When nothing is found the answer is null or false.
 */
#include "game/garage/customisation_hooks.h"

#include "engine/scene/scene_object.h"
#include "game/car/car_hooks.h"
#include "game/garage/car_customization_market.h"
#include "game/garage/siren_manager.h"
#include "game/garage/spoiler_manager.h"
#include "game/race/race_hooks.h"

namespace dravelin {

void CustomisationHooks::Install() {
    CarHooks::workingCopy = []() -> CarProperty* {
        const Ref<CarCustomizationMarketManager> market = CarCustomizationMarketManager::Instance();
        // The pointer leads into the manager itself, so callers must not keep it longer than that
        // object lives.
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
    RaceHooks::sirenLit = [](const SceneObject& car) {
        for (const Ref<ZD_VehicleUpgrade_Siren>& siren : car.GetAllInChildren<ZD_VehicleUpgrade_Siren>()) {
            if (siren && siren->IsRunning()) return true;
        }
        return false;
    };
}

}  // namespace dravelin
