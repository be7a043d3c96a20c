#pragma once

#include "engine/scene/scene_object.h"

namespace dravelin {

// Switches that touch an object only when its own flag needs the change. They look at the object's own flag, not at
// its parents, and do nothing with none.
struct SceneObjectExt {
    static void CloseIfOpen(SceneObject* object);
    static void OpenIfClose(SceneObject* object);
    // Gone at the end of the frame.
    static void Destroy(SceneObject* object);
    static void Destroy(Component* component);
    // Every child, also the inactive ones; the object itself stays.
    static void DestroyChildren(SceneObject* object);
};

}  // namespace dravelin
