#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/record/car_property.h"

namespace dravelin {

class Component;

namespace car_record {

inline constexpr std::string_view kMainMenuScene = "DaduvazIdezOvov";

// The active scene is the main menu's, whether or not its showroom handler has started yet.
bool InMainMenuScene();
// The record of that car in a fresh copy of the car map; none when it has no entry.
std::optional<CarProperty> Of(const std::string& carName);
std::optional<CarProperty> OfCurrentCar();
// Reads the car map, lets `change` edit the current car's entry (made with defaults when missing), writes it back.
void ChangeCurrentCar(const std::function<void(CarProperty&)>& change);
// The name of the car's root object, "(Clone)" and all: the prefix of the car's plain preferences.
std::string RootName(const Component& component);
// The catalogue name of an object name: every "(Clone)" taken out.
std::string WithoutClone(std::string name);

}  // namespace car_record

}  // namespace dravelin
