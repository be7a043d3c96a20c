/*
 * Builds the list of player cars from the lists in GameConfig, inside a factory that is handed to
 * Resources.
 */
#include "content/scenes/player_cars_asset.h"

#include "engine/scene/resources.h"
#include "game/garage/player_cars.h"
#include "game/record/game_config.h"

namespace dravelin::scenes {

void RegisterPlayerCars() {
    Resources::Register<const ZD_PlayerCars>(std::string(ZD_PlayerCars::kResourceName), [] {
        auto asset = std::make_shared<ZD_PlayerCars>();
        for (size_t i = 0; i < GameConfig::Cars().size(); ++i) {
            const std::string& name = GameConfig::Cars()[i];
            ZD_PlayerCars::Cars car;
            car.vehicleName = name;
            car.playerCar = Resources::Load<const Template>(name);
            car.isGold = GameConfig::GoldCont()[i];
            // The name, gold and price lists share one index, so each must reach as far as Cars().
            // A gold car is priced from the pearl list, the others from the ordinary one.
            car.price = car.isGold ? GameConfig::CarPearlPrices()[i].Value() : GameConfig::CarPrices()[i].Value();
            asset->cars.push_back(std::move(car));
        }
        return std::shared_ptr<const ZD_PlayerCars>(asset);
    });
}

}  // namespace dravelin::scenes
