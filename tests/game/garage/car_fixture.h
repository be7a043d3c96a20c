/*
 * Helpers with which the garage tests store a car's record, put the car on show and read back what
 * it wears. StoreRecord comes before ShowCar when a test needs a given look, because the model is
 * dressed while it is being shown. The lookups throw with the object's name when something is
 * absent, so a wrong path ends the test with a readable message instead of a null access.
 */
#pragma once

#include <optional>
#include <string>

#include "content/cars/car_content.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/record/database.h"
#include "support/harness.h"
#include "vehicle/car_controller.h"

namespace dravelin::test {

inline constexpr const char* kTestCar = "Skala";

// The catalogue's car templates, offered once per process.
inline void RegisterCarTemplates() {
    // The comma expression runs RegisterCars and yields true; a static local is initialised once,
    // so later calls skip it.
    static const bool registered = (RegisterCars(), true);
    (void)registered;
}

// Makes `car` the current car with that record.
inline void StoreRecord(const CarProperty& car, const std::string& name = kTestCar) {
    Database& record = Database::Instance();
    // The whole map is copied, changed in one entry and written back, which keeps the records of
    // other cars.
    CarMap cars = record.CarCustomizationInfos();
    cars[name] = car;
    record.SetCarCustomizationInfos(cars);
    record.SetCurrentCar(name);
}

// An instantiated car template, after the physics step on which its rims are fitted.
inline SceneObject& ShowCar(const std::string& name = kTestCar) {
    RegisterCarTemplates();
    const auto recipe = Resources::Load<const Template>(name);
    if (!recipe) throw std::runtime_error("no template " + name);
    SceneObject& car = recipe->Instantiate();
    RunFrames(3);
    return car;
}

// Hides and shows the same model, so references to its parts stay usable. It runs as many frames
// as ShowCar, for the rims to be fitted again.
inline void ShowAgain(SceneObject& car) {
    car.SetActive(false);
    RunFrames(1);
    car.SetActive(true);
    RunFrames(3);
}

inline SceneObject& Part(const SceneObject& car, const std::string& path) {
    const Ref<SceneObject> found = car.FindChild(path);
    if (!found) throw std::runtime_error(car.Name() + " has no " + path);
    return *found;
}

// The indices of the active children.
inline std::vector<int> ActiveChildren(const SceneObject& parent) {
    std::vector<int> active;
    // Looks at the child's own flag, so a hidden parent does not empty the result. With children
    // off, off and on, it gives {2}.
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (parent.Child(i).IsActiveSelf()) active.push_back(i);
    return active;
}

inline const Material& MaterialNamed(const SceneObject& object, std::string_view name) {
    const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
    if (!renderer) throw std::runtime_error(object.Name() + " draws nothing");
    // Empty material slots are passed over, and the first match wins.
    for (const auto& material : renderer->materials)
        if (material && material->Name() == name) return *material;
    throw std::runtime_error(object.Name() + " has no material " + std::string(name));
}

// The name of what the front-left wheel shows.
inline std::string FrontLeftWheelShown(const SceneObject& car) {
    // An empty name means that the controller has no wheel model.
    const Ref<SceneObject> model = car.Get<CarController>()->FrontLeftWheelTransform();
    return model ? model->Name() : "";
}

}  // namespace dravelin::test
