/*
 * When the player's car is spawned, applies the saved graphics settings and opens the lamps in its
 * object tree, inactive ones included, to every layer.
 */
#include "game/race/gameplay_manager.h"

#include "engine/render/light.h"
#include "game/race/gameplay_handler.h"
#include "game/race/player_handler.h"
#include "game/race/race_hooks.h"

namespace dravelin {

void GameplayManager::OnCreate() {
    // Unsubscribing first keeps CarSpawned from being subscribed twice should OnCreate run again.
    ZD_GamePlayHandler::OnPlayerSpawned.Unsubscribe(this);
    ZD_GamePlayHandler::OnPlayerSpawned.Subscribe(this, &GameplayManager::CarSpawned);
}

void GameplayManager::CarSpawned(ZD_PlayerHandler& player) {
    const auto lights = player.Object().GetAllInChildren<Light>(Search::WithInactive);
    if (RaceHooks::applySavedGraphics) RaceHooks::applySavedGraphics();
    for (const Ref<Light>& light : lights) {
        if (light) light->cullingMask = kAllLayers;
    }
}

}  // namespace dravelin
