#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace dravelin {

// The driving template's list of drivable cars, one entry per catalogue car in catalogue order. Content provides it as
// the resource kResourceName.
struct ZD_PlayerCars {
    static constexpr std::string_view kResourceName = "ZD_PlayerCars";

    struct Cars {
        std::string vehicleName;
        TemplatePtr playerCar;
        float maxSpeed = 200;  // km/h
        float maxHandling = 4;
        float maxBraking = 4;
        bool unlocked = false;
        int price = 25000;
        bool isGold = false;
    };

    // Loaded once and kept; none when content has none.
    static std::shared_ptr<const ZD_PlayerCars> Instance();

    TemplatePtr bombedVehicleForBombMode;
    std::vector<Cars> cars;

    // The templates alone, in order.
    std::vector<TemplatePtr> Templates() const;
};

}  // namespace dravelin
