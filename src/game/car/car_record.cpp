/*
 * Looks up and edits cars' entries in the player record, and cleans object names for such lookups.
 * Lookups hand out a copy, so changing one stores nothing; edits go through ChangeCurrentCar,
 * which passes the callback to the database under the current car's name.
 */
#include "game/car/car_record.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "game/record/database.h"

namespace dravelin::car_record {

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
    record.ChangeCarProperty(record.CurrentCar(), change);
}

std::string RootName(const Component& component) {
    return component.Object().Root().Name();
}

std::string WithoutClone(std::string name) {
    static constexpr std::string_view kClone = "(Clone)";
    // Each search starts again from the front, so a marker that an erase has just joined together
    // goes too: "Jeep(Clone)(Clone)" ends as "Jeep".
    for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
    return name;
}

}  // namespace dravelin::car_record
