/*
 * Loads the list of drivable cars on demand and hands out their templates.
 */
#include "game/garage/player_cars.h"

#include "engine/scene/resources.h"

namespace dravelin {

std::shared_ptr<const ZD_PlayerCars> ZD_PlayerCars::Instance() {
    static std::shared_ptr<const ZD_PlayerCars> cached;
    // A load that found nothing is not remembered: the next call tries again.
    if (!cached) cached = Resources::Load<const ZD_PlayerCars>(kResourceName);
    return cached;
}

std::vector<TemplatePtr> ZD_PlayerCars::Templates() const {
    std::vector<TemplatePtr> templates;
    for (const Cars& car : cars) templates.push_back(car.playerCar);
    return templates;
}

}  // namespace dravelin
