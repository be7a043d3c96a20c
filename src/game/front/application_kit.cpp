/*
 * Passes each button press straight to the engine's host functions and keeps no state.
 */
#include "game/front/application_kit.h"

#include "engine/host/application.h"
#include "engine/host/links.h"

namespace dravelin {

void ApplicationKit::ExitApplication() {
    Application::Quit();
}

void ApplicationKit::OpenURL(const std::string& str) {
    Links::Open(str);
}

}  // namespace dravelin
