/*
 * Pauses a started, unpaused race when the application is paused; the return notice resumes
 * nothing here.
 */
#include "game/hud/pause_when_hidden.h"

#include "game/race/gameplay_handler.h"

namespace dravelin {

void PauseWhenHidden::OnApplicationPause(bool paused) {
    if (!paused) return;
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    if (race && race->gameStarted && !race->paused) race->Paused();
}

}  // namespace dravelin
