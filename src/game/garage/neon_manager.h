#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "game/garage/part_list.h"

namespace dravelin {

// Marks one neon light of a car model.
class ZD_VehicleUpgrade_Neon : public Component {};

// The underbody neon of a car model: at most one colour lights, the one the current car's record selects.
class ZD_VehicleUpgrade_NeonManager : public Component {
public:
    static constexpr std::string_view kSelectedNeonKey = "SelectedNeon";
    static constexpr int kNamedColours = 6;

    int selectedIndex = -1;
    // Colour names by neon index, as the preferences know them.
    std::string red = "Neon_Red", green = "Neon_Green", blue = "Neon_Blue", white = "Neon_White",
                orange = "Neon_Orange", yellow = "Neon_Yellow";

    // Puts the stored customisation on the model; the car's applier calls it each time the car is enabled.
    virtual void Initialize();
    void DisableAll();
    void Upgrade(int index);
    // Empty outside 0..5.
    std::string ColourName(int index) const;

    const PartList<ZD_VehicleUpgrade_Neon>& Neons() const { return neon_; }

private:
    PartList<ZD_VehicleUpgrade_Neon> neon_;
};

}  // namespace dravelin
