#include "game/garage/customisation_hooks.h"

#include "engine/scene/scene_object.h"
#include "game/garage/garage_hooks.h"
#include "game/garage/mod_applier.h"

namespace dravelin {

void CustomisationHooks::Install() {
    // The showroom may have changed the current car after the model came to life, so it is dressed once more.
    GarageHooks::applyCustomization = [](SceneObject& car, const std::string&) {
        if (const Ref<ZD_ModApplier> applier = car.GetInParent<ZD_ModApplier>()) applier->Dress();
    };
}

}  // namespace dravelin
