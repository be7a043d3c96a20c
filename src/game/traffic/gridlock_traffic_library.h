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

    // A model and its place in the list that the car draws from; -1 for a fallback.
    struct Choice {
        TemplatePtr model;
        int index = -1;
    };

    // Buses and trucks get a heavy model, every other car a passenger model.
    TemplatePtr GetPrefabFor(const ZD_TrafficCar* car) const { return ChooseFor(car).model; }
    // That entry of the car's list (another client's choice, so both show the same car), or one drawn at random when
    // the index is not one of the list's.
    Choice ChooseFor(const ZD_TrafficCar* car, int index = -1) const;
    // One entry drawn at random; the fallback for a missing or empty list, or an empty entry.
    static TemplatePtr Pick(const std::vector<TemplatePtr>& list, const ZD_TrafficCar* car, TemplatePtr fallback);
};

}  // namespace dravelin
