#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace dravelin {

// Removes objects and components: at the end of the frame for those doomed during it, at once for whole scenes.
class Destruction {
public:
    static void Queue(SceneObject& object);
    static void Queue(Component& component);
    static void QueueAfter(SceneObject& object, double gameTime);

    // Everything queued so far, and what the removal steps queue in turn.
    static void RunQueued();

    // Tells every component of the trees that it stops running, then that it is destroyed, then frees the trees.
    static void DestroyNow(const std::vector<SceneObject*>& roots);
};

}  // namespace dravelin
