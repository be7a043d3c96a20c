/*
 * Loads the rim templates on first use and hands them out by index, the same index that the car
 * record stores.
 */
#include "game/garage/wheels_catalogue.h"

#include <string>

#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace dravelin {

const ZD_Wheels& ZD_Wheels::Instance() {
    static const ZD_Wheels catalogue = [] {
        ZD_Wheels loaded;
        for (int i = 0;; ++i) {
            auto rim = Resources::Load<const Template>("Rim " + std::to_string(i));
            // The first missing number ends the list, so numbering must have no gaps: with rims 0,
            // 1 and 3, only 0 and 1 are loaded.
            if (!rim) break;
            loaded.wheels.push_back({std::move(rim)});
        }
        return loaded;
    }();
    return catalogue;
}

const Template* ZD_Wheels::Rim(int index) const {
    if (index < 0 || index >= static_cast<int>(wheels.size())) return nullptr;
    return wheels[static_cast<size_t>(index)].wheel.get();
}

}  // namespace dravelin
