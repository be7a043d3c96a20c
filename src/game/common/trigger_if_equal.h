#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace dravelin {

// Runs when a setting holds exactly the given text; a setting never stored reads as empty.
class TriggerIfEqual : public Component {
public:
    void Trigger();

    std::string key;
    std::string value;
    Event<> onTriggered;
};

}  // namespace dravelin
