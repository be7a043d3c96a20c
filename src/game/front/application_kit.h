#pragma once

#include <string>

#include "engine/scene/component.h"

namespace dravelin {

// Button targets: quitting the game, and opening a link in the player's browser.
class ApplicationKit : public Component {
public:
    void ExitApplication();
    // Web and mail links only.
    void OpenURL(const std::string& str);
};

}  // namespace dravelin
