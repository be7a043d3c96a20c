#pragma once

#include "engine/scene/scene_object.h"

namespace dravelin {

// Remembers where a page stood when it was made, so that a button can put it back.
class LevelScrollSecondPageElement : public Component {
public:
    Vec3 SavedPos;
    Ref<SceneObject> Parent;

    void ResetPos() {
        if (Parent) Parent->SetLocalPosition(SavedPos);
    }

protected:
    void OnCreate() override {
        if (Parent) SavedPos = Parent->LocalPosition();
    }
};

}  // namespace dravelin
