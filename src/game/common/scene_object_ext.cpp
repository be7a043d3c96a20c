/*
 * Thin wrappers that turn a null pointer into no action before handing the call to the engine.
 */
#include "game/common/scene_object_ext.h"

namespace dravelin {

void SceneObjectExt::CloseIfOpen(SceneObject* object) {
    if (object && object->IsActiveSelf()) object->SetActive(false);
}

void SceneObjectExt::OpenIfClose(SceneObject* object) {
    if (object && !object->IsActiveSelf()) object->SetActive(true);
}

void SceneObjectExt::Destroy(SceneObject* object) {
    if (object) object->Destroy();
}

void SceneObjectExt::Destroy(Component* component) {
    if (component) component->Destroy();
}

void SceneObjectExt::DestroyChildren(SceneObject* object) {
    if (!object) return;
    // Destroyed children go only at the end of the frame, so the list does not shrink while it is
    // walked.
    for (const Ref<SceneObject>& child : object->Children()) child->Destroy();
}

}  // namespace dravelin
