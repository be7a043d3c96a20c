#pragma once

#include "engine/scene/component.h"

namespace dravelin {

// Makes the scene that holds it the active one, where new objects go.
class SetActiveScene : public Component {
protected:
    void OnStart() override;
};

}  // namespace dravelin
