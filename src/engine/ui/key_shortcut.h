#pragma once

#include <string>

#include "engine/scene/component.h"

namespace dravelin {

// Presses the button on its object when its key goes down ("escape" for a way back, "return" for the main action),
// but only while a finger could press it too: shown and not covered, so a dialog in front keeps the keys to itself.
class KeyShortcut : public Component {
public:
    std::string key;

private:
    void OnUpdate() override;
};

}  // namespace dravelin
