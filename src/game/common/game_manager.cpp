#include "game/common/game_manager.h"

#include "engine/host/application.h"
#include "game/record/record_hooks.h"

namespace dravelin {

bool GameManager::AppStarted() {
    return RecordHooks::appStarted;
}

void GameManager::OnStart() {
    RecordHooks::appStarted = true;
    // Heard once for the whole run, so the quit clears the flag even when this manager has gone by then.
    static bool listening = false;
    if (listening) return;
    listening = true;
    Application::Quitting.Subscribe([] { RecordHooks::appStarted = false; });
}

}  // namespace dravelin
