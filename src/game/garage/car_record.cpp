/*
 * Small helpers between the garage and the stored car records: they tell what is on show, read a
 * record, and change the current car's record by copying the map, editing the copy and storing it
 * whole.
 */
#include "game/garage/car_record.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "game/garage/main_menu_handler.h"
#include "game/record/database.h"

namespace dravelin::car_record {

bool InShowroom() {
    return static_cast<bool>(ZD_MainMenuHandler::Instance());
}

bool ShowsAnotherCar() {
    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    return showroom && showroom->ShownCarName() != Database::Instance().CurrentCar();
}

bool InMainMenuScene() {
    return Scenes::Active().Name() == kMainMenuScene;
}

std::optional<CarProperty> Of(const std::string& carName) {
    const CarMap cars = Database::Instance().CarCustomizationInfos();
    const auto found = cars.find(carName);
    if (found == cars.end()) return std::nullopt;
    return found->second;
}

std::optional<CarProperty> OfCurrentCar() {
    return Of(Database::Instance().CurrentCar());
}

void ChangeCurrentCar(const std::function<void(CarProperty&)>& change) {
    Database& record = Database::Instance();
    CarMap cars = record.CarCustomizationInfos();
    // A car without a record gets a default one, as operator[] inserts it. A record that the
    // callback itself stores is overwritten by the write below.
    change(cars[record.CurrentCar()]);
    record.SetCarCustomizationInfos(cars);
}

std::string RootName(const Component& component) {
    return component.Object().Root().Name();
}

std::string WithoutClone(std::string name) {
    static constexpr std::string_view kClone = "(Clone)";
    // Repeats until no mark is left, so "Coupe(Clone)(Clone)" becomes "Coupe".
    for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
    return name;
}

}  // namespace dravelin::car_record
