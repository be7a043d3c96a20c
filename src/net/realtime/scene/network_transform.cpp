/*
 * Sends an object's pose as seven numbers and moves the copies towards the last pose received.
 * Reading in OnSerializeView sets a target, which OnUpdate then approaches frame by frame.
 */
#include "net/realtime/scene/network_transform.h"

#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "net/realtime/scene/network_view.h"

namespace dravelin {

void NetworkTransform::OnSerializeView(realtime::StateStream& stream, const SerializeInfo&) {
    if (stream.IsWriting()) {
        const Vec3 position = Object().Position();
        const Quat rotation = Object().Rotation();
        for (const float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w})
            stream.Write(value);
        return;
    }
    Vec3 position;
    Quat rotation;
    // The same order as in the writing branch, since the values carry no names.
    for (float* value : {&position.x, &position.y, &position.z, &rotation.x, &rotation.y, &rotation.z, &rotation.w})
        stream.Read(*value);
    if (!stream.Complete()) return;
    targetPosition_ = position;
    targetRotation_ = rotation.Normalized();
    // The first state always jumps, as there is no earlier one to glide from.
    if (!hasTarget_ || Distance(Object().Position(), position) >= kSnapMetres) Object().SetPose(position, rotation);
    hasTarget_ = true;
}

void NetworkTransform::OnUpdate() {
    const Ref<NetworkView> view = Object().Get<NetworkView>();
    if (!hasTarget_ || !view || view->IsMine()) return;
    // A frame of 0.02 s covers 0.2 of the remaining way; from 0.1 s on, the clamp lands on the
    // target instead of passing it.
    const float fraction = Clamp01(Time::Delta() * kFollowPerSecond);
    Object().SetPose(Lerp(Object().Position(), targetPosition_, fraction),
                     Slerp(Object().Rotation(), targetRotation_, fraction));
}

}  // namespace dravelin
