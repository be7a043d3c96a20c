#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/garage/part_list.h"

namespace dravelin {

// Marks the siren light of a car model.
class ZD_VehicleUpgrade_Siren : public Component {};

// The roof siren: lit only while the current car's record has it bought and on.
class ZD_VehicleUpgrade_SirenManager : public Component {
public:
    static constexpr std::string_view kSelectedSirenKey = "SelectedSiren";
    // The record's siren states.
    static constexpr int kNeverBought = -1;
    static constexpr int kOff = 0;
    static constexpr int kOn = 1;

    int selectedIndex = -1;
    std::string cName;

    // Puts the stored customisation on the model; the car's applier calls it each time the car is enabled.
    virtual void Initialize();
    void DisableAll();
    void Upgrade(int state);

    const PartList<ZD_VehicleUpgrade_Siren>& Sirens() const { return sirens_; }

private:
    PartList<ZD_VehicleUpgrade_Siren> sirens_;
};

}  // namespace dravelin
