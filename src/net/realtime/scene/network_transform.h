#pragma once

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "net/realtime/scene/realtime_callbacks.h"

namespace dravelin {

// Observed by a view: the owner sends its object's pose, and the copies glide to the latest one, jumping when it is
// further than kSnapMetres.
class NetworkTransform : public RealtimeCallbacks {
public:
    static constexpr float kSnapMetres = 15;
    static constexpr float kFollowPerSecond = 10;

    void OnSerializeView(realtime::StateStream& stream, const SerializeInfo& info) override;

private:
    void OnUpdate() override;

    Vec3 targetPosition_;
    Quat targetRotation_;
    bool hasTarget_ = false;
};

}  // namespace dravelin
