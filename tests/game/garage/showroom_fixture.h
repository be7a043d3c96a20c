/*
 * Puts together a working showroom around the real car models for tests that need actual wheels
 * and suspension. The constructor registers the models and installs the hooks, wires the garage
 * and menu under an inactive root, then activates it and runs three frames, after which a test can
 * reach the current car through Car().
 */
#pragma once

#include "engine/ui/text.h"
#include "game/garage/car_fixture.h"
#include "game/garage/customisation_hooks.h"
#include "game/garage/garage_manager.h"
#include "game/garage/main_menu_handler.h"

namespace dravelin::test {

// The showroom with the catalogue's real car models, showing the current car, and the garage's hooks in place.
struct RealShowroom {
    Ref<ZD_MainMenuHandler> showroom;
    Ref<SceneObject> root;

    RealShowroom() {
        RegisterCarTemplates();
        CustomisationHooks::Install();
        SceneObject& made = SceneObject::Create("Showroom");
        made.SetActive(false);
        made.AddChild("Garage").Add<GarageManager>();
        ZD_MainMenuHandler& menu = made.AddChild("Menu").Add<ZD_MainMenuHandler>();
        menu.carSpawnLocation = &made.AddChild("Spawn");
        menu.selectCarButton = &made.AddChild("Select");
        menu.vehicleNameText = &made.AddChild("Name").Add<Text>();
        showroom = &menu;
        root = &made;
        made.SetActive(true);
        RunFrames(3);
    }

    // Needs a car on show, since currentCar is dereferenced directly.
    SceneObject& Car() const { return showroom->currentCar->Object(); }
};

}  // namespace dravelin::test
