#include "game/common/look_at_free_target.h"

#include "game/common/main_camera.h"

namespace dravelin {

void LookAtFreeTarget::OnCreate() {
    const Vec3 scale = Object().LocalScale();
    if (!Target) Target = MainCameraObject();
    if (prm) Target = SceneObject::Find(NameToFound);
    if (reverseX) Object().SetLocalScale({-scale.x, scale.y, scale.z});
}

void LookAtFreeTarget::OnUpdate() {
    if (!Target || Target->Name() == mmc) return;
    // Nothing is left to turn, and looking along its own forward axis would lose its roll.
    if (LockX && LockY && LockZ) return;
    Vec3 direction = Target->Position() - Object().Position();
    const Vec3 forward = Object().Forward();
    if (LockX) direction.x = forward.x;
    if (LockY) direction.y = forward.y;
    if (LockZ) direction.z = forward.z;
    if (direction.LengthSquared() < 1e-12f) return;
    Object().SetRotation(Quat::LookRotation(direction));
}

}  // namespace dravelin
