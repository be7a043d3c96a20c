#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace dravelin {

class SceneObject;

// Hides the "no cloud save" popup once the player has signed in; wired to the sign-in event in the scene.
class ServisKontrolReferans : public Component {
public:
    Ref<SceneObject> bulutsuzPopup;

    void SignIn();
};

}  // namespace dravelin
