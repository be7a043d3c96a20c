#include "game/garage/customisation_hooks.h"

#include "engine/scene/scene_object.h"
#include "game/garage/garage_hooks.h"
#include "game/garage/mod_applier.h"
#include "game/garage/siren_manager.h"
#include "game/race/race_hooks.h"

namespace dravelin {

void CustomisationHooks::Install() {
    // The showroom may have changed the current car after the model came to life, so it is dressed once more.
    GarageHooks::applyCustomization = [](SceneObject& car, const std::string&) {
        if (const Ref<ZD_ModApplier> applier = car.GetInParent<ZD_ModApplier>()) applier->Dress();
    };
    RaceHooks::sirenLit = [](const SceneObject& car) {
        for (const Ref<ZD_VehicleUpgrade_Siren>& siren : car.GetAllInChildren<ZD_VehicleUpgrade_Siren>()) {
            if (siren && siren->IsRunning()) return true;
        }
        return false;
    };
}

}  // namespace dravelin
