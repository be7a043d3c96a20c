/*
 * Picks the model that a traffic car shows. The car's flag and name sort it into heavy or
 * passenger, which settles both the list and the fallback; a usable index then wins over a random
 * draw, and the fallback comes last.
 */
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

ZD_GridlockTrafficLibrary::Choice ZD_GridlockTrafficLibrary::ChooseFor(const ZD_TrafficCar* car, int index) const {
    if (!car) return {sedanLarge};
    const std::string name = ToLower(car->Object().Name());
    // The name is matched in lower case and anywhere within it, so "City Bus 2" is a bus even
    // without the flag.
    const bool bus = car->isBusTrafficCar || Contains(name, "bus");
    const bool heavy = bus || Contains(name, "truck");
    const std::vector<TemplatePtr>& list = heavy ? heavyVehicles : passengerVehicles;
    // Each kind has a second choice, but the result is still null when both are unset, so callers
    // must check the model.
    TemplatePtr fallback = bus     ? (vanCommercial ? vanCommercial : truckMedium)
                           : heavy ? (truckMedium ? truckMedium : vanCommercial)
                                   : (sedanLarge ? sedanLarge : hatchback);
    if (index >= 0 && index < static_cast<int>(list.size()) && list[static_cast<std::size_t>(index)]) {
        return {list[static_cast<std::size_t>(index)], index};
    }
    if (list.empty()) return {std::move(fallback)};
    // The position is drawn rather than the entry, because the choice has to report it for the
    // same model to be asked for again.
    const int drawn = Random::Game().Range(0, static_cast<int>(list.size()));
    const TemplatePtr& picked = list[static_cast<std::size_t>(drawn)];
    return picked ? Choice{picked, drawn} : Choice{std::move(fallback)};
}

TemplatePtr ZD_GridlockTrafficLibrary::Pick(const std::vector<TemplatePtr>& list, const ZD_TrafficCar* /*car*/,
                                            TemplatePtr fallback) {
    if (list.empty()) return fallback;
    const TemplatePtr& picked = Random::Game().Pick(list);
    return picked ? picked : fallback;
}

}  // namespace dravelin
