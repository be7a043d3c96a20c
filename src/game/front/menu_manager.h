#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/record/car_property.h"

namespace dravelin {

// The main menu's start-up: on the first launch the record gets this machine's default quality and resolution scale,
// and on every launch the saved graphics settings are applied.
class MenuManager : public Component {
public:
    static constexpr std::string_view kFirstLoginKey = "FirstLogin";

    std::map<std::string, CarProperty> CarCustomizations;

    void GetDBInfo();

protected:
    void OnCreate() override;
};

}  // namespace dravelin
