/*
 * Two button actions that work on their neighbours in the object tree. The parent is only hidden,
 * so when shown again it comes back without the button that closed it.
 */
#include "game/common/popup_member.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace dravelin {

void PopupMember::ActivatePopup() {
    Log::Info("Trying to activate popup");
    if (Object().ChildCount() > 0) Object().Child(0).SetActive(true);
}

void PopupParentDisable::DisableMyParent() {
    if (const Ref<SceneObject> parent = Object().Parent()) parent->SetActive(false);
    Object().Destroy();
}

}  // namespace dravelin
