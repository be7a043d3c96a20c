#pragma once

#include "engine/scene/component.h"

namespace dravelin {

// Starts the sign-in when its scene starts, waiting for the network first.
class Login : public Component {
public:
    static constexpr float kRetrySeconds = 0.3f;

    void Loginn();

protected:
    void OnStart() override { Loginn(); }
};

}  // namespace dravelin
