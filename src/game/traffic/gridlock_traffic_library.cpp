#include "game/traffic/gridlock_traffic_library.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/traffic/traffic_car.h"

namespace dravelin {
namespace {

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

TemplatePtr ZD_GridlockTrafficLibrary::GetPrefabFor(const ZD_TrafficCar* car) const {
    if (!car) return sedanLarge;
    const std::string name = ToLower(car->Object().Name());
    if (car->isBusTrafficCar || Contains(name, "bus")) {
        return Pick(heavyVehicles, car, vanCommercial ? vanCommercial : truckMedium);
    }
    if (Contains(name, "truck")) return Pick(heavyVehicles, car, truckMedium ? truckMedium : vanCommercial);
    return Pick(passengerVehicles, car, sedanLarge ? sedanLarge : hatchback);
}

TemplatePtr ZD_GridlockTrafficLibrary::Pick(const std::vector<TemplatePtr>& list, const ZD_TrafficCar* /*car*/,
                                            TemplatePtr fallback) {
    if (list.empty()) return fallback;
    const TemplatePtr& picked = Random::Game().Pick(list);
    return picked ? picked : fallback;
}

}  // namespace dravelin
