/*
 * Shows the gap of an online race and tags the opponent's car. While enabled it listens for
 * spawned cars, and on each update it copies the race handler's gap into the slider and the text.
 */
#include "game/online_race/ui_gameplay_plexo.h"

#include "engine/scene/template.h"
#include "game/lobby/realtime_room.h"
#include "game/online_race/plexo_handler.h"

namespace dravelin {

const char* ZD_UI_GameplayPlexo::GapText(float gap) {
    if (gap > 0) return "Overtaking!";
    if (gap < 0) return "Falling Behind!";
    return "Get Ready!";
}

void ZD_UI_GameplayPlexo::OnEnable() {
    ZD_PlexoHandler::OnNetworkPlayerSpawned.Subscribe(this, &ZD_UI_GameplayPlexo::PlayerSpawned);
}

void ZD_UI_GameplayPlexo::OnDisable() {
    ZD_PlexoHandler::OnNetworkPlayerSpawned.Unsubscribe(this);
}

void ZD_UI_GameplayPlexo::PlayerSpawned(int view) {
    const RealtimeRoom* room = RealtimeRoom::Instance();
    SceneObject* car = room ? room->FindView(view) : nullptr;
    const Ref<ZD_PlayerHandler> handler = car ? car->Get<ZD_PlayerHandler>() : nullptr;
    // A handler can only have been found through the room, so room is not null inside this block.
    if (handler && playerNameTag) {
        SceneObject& tag = playerNameTag->Instantiate(playerNameTagContent.Get());
        ZD_UI_PlayerNameTag& nameTag = tag.GetOrAdd<ZD_UI_PlayerNameTag>();
        nameTag.Initialize(*handler, room->OwnerNickName(view));
        nameTags.push_back(nameTag);
    }
    // The wait ends even when no tag could be made.
    if (waitingOpponent) waitingOpponent->SetActive(false);
}

void ZD_UI_GameplayPlexo::OnUpdate() {
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    if (!race) return;
    const float gap = race->overtakingDistance;
    if (overtakingSlider) {
        // Both limits come from maxDistance, which keeps an even race at the middle of the slider.
        if (overtakingSlider->minValue != -race->maxDistance || overtakingSlider->maxValue != race->maxDistance) {
            overtakingSlider->minValue = -race->maxDistance;
            overtakingSlider->maxValue = race->maxDistance;
        }
        // The slider only displays here, so its change listeners must not fire.
        overtakingSlider->SetValueWithoutNotify(gap);
    }
    if (overtakingText) overtakingText->text = GapText(gap);
}

}  // namespace dravelin
