/*
 * Sends a traffic car's state from its owner and replays it on the copies. OnSerializeView writes
 * or reads one TrafficState; a received state is checked and then kept with its time of arrival.
 * OnPhysicsStep predicts from the kept state where the car is now and moves the copy there, doing
 * nothing until a first good state has come.
 */
#include "game/online_race/traffic_car_sync.h"

#include <algorithm>
#include <cmath>

#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/car/mod_stream.h"
#include "game/traffic/traffic_car.h"

namespace dravelin {
namespace {

struct TrafficState {
    Vec3 position, velocity;
    Quat rotation;
    float speed = 0;
    std::int32_t braking = 0, signals = 0, crashed = 0;
};

// Serves both directions, so writer and reader can't disagree on the order: eleven floats, then
// three integers. A change here changes the format for both clients.
void Serialize(ModStream& stream, TrafficState& s) {
    for (float* value : {&s.position.x, &s.position.y, &s.position.z, &s.rotation.x, &s.rotation.y, &s.rotation.z,
                         &s.rotation.w, &s.velocity.x, &s.velocity.y, &s.velocity.z, &s.speed}) {
        stream.Serialize(*value);
    }
    stream.Serialize(s.braking);
    stream.Serialize(s.signals);
    stream.Serialize(s.crashed);
}

bool Sane(const TrafficState& s) {
    const float values[] = {s.position.x, s.position.y, s.position.z, s.rotation.x, s.rotation.y, s.rotation.z,
                            s.rotation.w, s.velocity.x, s.velocity.y, s.velocity.z, s.speed};
    if (!std::all_of(std::begin(values), std::end(values), [](float v) { return std::isfinite(v); })) return false;
    // A rotation of all zeros has no length to divide by, so it is refused before OnSerializeView
    // normalizes it.
    const float turn =
        std::abs(s.rotation.x) + std::abs(s.rotation.y) + std::abs(s.rotation.z) + std::abs(s.rotation.w);
    return s.position.Length() < TrafficCarSync::kFarthest && s.velocity.Length() < TrafficCarSync::kFastest &&
           turn > 0;
}

}  // namespace

void TrafficCarSync::OnCreate() {
    car_ = Object().Get<ZD_TrafficCar>();
    position_ = Object().Position();
    rotation_ = Object().Rotation();
    if (!IsRemote()) return;
    // Kinematic, so that gravity and collisions don't work against the poses set in OnPhysicsStep.
    if (const Ref<Rigidbody> body = Object().Get<Rigidbody>()) body->SetKinematic(true);
    // Like the master's pooled cars, it waits unseen until the master places it.
    Object().SetActive(false);
}

bool TrafficCarSync::IsRemote() const {
    const RealtimeRoom* room = RealtimeRoom::Instance();
    return room && room->IsRemoteCopy(Object());
}

void TrafficCarSync::OnSerializeView(ModStream& stream) {
    TrafficState state;
    if (stream.IsWriting()) {
        state.position = Object().Position();
        state.rotation = Object().Rotation();
        if (const Ref<Rigidbody> body = Object().Get<Rigidbody>()) state.velocity = body->Velocity();
        if (car_) {
            state.speed = car_->desiredSpeed;
            state.braking = car_->brakingOn;
            state.signals = static_cast<std::int32_t>(car_->signalsOn);
            state.crashed = car_->crashed;
        }
        Serialize(stream, state);
        return;
    }
    Serialize(stream, state);
    // A bad state is dropped whole; the copy goes on predicting from the last good one.
    if (stream.Failed() || !Sane(state)) return;
    position_ = state.position;
    rotation_ = state.rotation.Normalized();
    velocity_ = state.velocity;
    receivedAt_ = static_cast<float>(Time::Now());
    hasState_ = true;
    if (car_) {
        car_->desiredSpeed = state.speed;
        car_->brakingOn = state.braking != 0;
        // The number came over the network and the cast checks nothing, so it is clamped first: 7
        // becomes 3 and -1 becomes 0.
        car_->signalsOn = static_cast<ZD_TrafficCar::SignalsOn>(std::clamp<int>(state.signals, 0, 3));
        car_->crashed = state.crashed != 0;
    }
}

void TrafficCarSync::OnPhysicsStep() {
    if (!hasState_ || !IsRemote()) return;
    const Ref<Rigidbody> body = Object().Get<Rigidbody>();
    const Vec3 at = body ? body->Position() : Object().Position();
    // At 20 m/s and 0.1 s after arrival, the target lies 2 m beyond the received position.
    const Vec3 predicted = position_ + velocity_ * (static_cast<float>(Time::Now()) - receivedAt_);
    if (Distance(at, predicted) >= kSnapDistance) {
        // Put elsewhere by the pool: there at once, not dragged along the road.
        Object().SetPose(predicted, rotation_);
        return;
    }
    // A step of 0.02 s gives a share of 0.2, a fifth of the remaining way; the clamp keeps a long
    // step from overshooting.
    const float share = Clamp01(Time::Delta() * kFollowRate);
    const Vec3 position = Lerp(at, predicted, share);
    const Quat rotation = Slerp(Object().Rotation(), rotation_, share);
    if (body) {
        body->MovePosition(position);
        body->MoveRotation(rotation);
    } else {
        Object().SetPose(position, rotation);
    }
}

}  // namespace dravelin
