#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"

namespace dravelin {

class ZD_TrafficCar;

// The models that traffic cars show in place of their own: a data asset that content offers under kResourceName.
struct ZD_GridlockTrafficLibrary {
    static constexpr std::string_view kResourceName = "ZD_GridlockTrafficLibrary";

    std::string syncMarker = "traffic-gridlock-ios-sync-2026-05-15";
    std::vector<TemplatePtr> hatchbacks, sedanLarges, sedanSmalls, sportscars, suvLarges, truckMediums, vanCommercials;
    std::vector<TemplatePtr> passengerVehicles;
    std::vector<TemplatePtr> heavyVehicles;
    TemplatePtr hatchback, sedanLarge, sedanSmall, sportscar, suvLarge, truckMedium, vanCommercial;

    // Buses and trucks get a heavy model, every other car a passenger model.
    TemplatePtr GetPrefabFor(const ZD_TrafficCar* car) const;
    // One entry drawn at random; the fallback for a missing or empty list, or an empty entry.
    static TemplatePtr Pick(const std::vector<TemplatePtr>& list, const ZD_TrafficCar* car, TemplatePtr fallback);
};

}  // namespace dravelin
