/*
 * Subscribes one step to each side of the first scene's load. The static flag keeps a repeated
 * call from subscribing either of them twice.
 */
#include "game/common/start_up_hooks.h"

#include "engine/host/application.h"
#include "game/common/cursor_resetter.h"
#include "game/common/main_menu_input_guard.h"

namespace dravelin {

void InstallStartUpHooks() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Application::BeforeFirstScene.Subscribe(&CursorResetter::Bootstrap);
    Application::AfterFirstScene.Subscribe(&MainMenuInputGuard::Install);
}

}  // namespace dravelin
