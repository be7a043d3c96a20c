/*
 * Moves the object towards `target` each frame and turns the target round on arrival, so the
 * content travels back and forth. The pointer handlers only change `isDragging`, which the update
 * reads before it moves anything. Steps are taken in local coordinates, while the speed is chosen
 * by the world height.
 */
#include "game/front/creditres.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace dravelin {

// A rectangle's layout places it by its anchored position, which the local position follows.
Vec3 creditres::Local() const {
    if (const Ref<RectTransform> rect = Object().Get<RectTransform>()) {
        const Vec2 at = rect->AnchoredPosition();
        return {at.x, at.y, 0};
    }
    return Object().LocalPosition();
}

void creditres::SetLocal(Vec3 position) {
    if (const Ref<RectTransform> rect = Object().Get<RectTransform>()) {
        rect->SetAnchoredPosition({position.x, position.y});
        return;
    }
    Object().SetLocalPosition(position);
}

void creditres::OnCreate() {
    const Vec3 at = Local();
    lastPos = {at.x, at.y};
}

void creditres::OnEnable() {
    isDragging = false;
    SetLocal({lastPos.x, lastPos.y, 0});
}

bool creditres::Advance(float step) {
    // From y 5499.5 a step of 1 lands on 5500; the distance is then under 0.001 and the target
    // becomes -5500.
    SetLocal(MoveTowards(Local(), target, step));
    if (Distance(Local(), target) >= kNearTarget) return false;
    target = -target;
    return true;
}

void creditres::OnUpdate() {
    if (isDragging) return;
    const float dt = Time::Delta();
    if (Object().Position().y < kSlowZoneHeight) {
        // Unless the scroll has just turned, the frame ends here. Otherwise a step that crosses
        // the height would be followed by a second one below.
        if (!Advance(speed * dt)) return;
    }
    if (!isDragging && Object().Position().y >= kSlowZoneHeight) Advance((speed - 40) * dt);
}

void creditres::OnPointerDown(PointerEventData& /*event*/) {
    isDragging = true;
}

void creditres::OnPointerExit(PointerEventData& /*event*/) {
    isDragging = false;
}

void creditres::OnPointerUp(PointerEventData& /*event*/) {
    // A new release restarts the wait; the earlier routine would otherwise clear `isDragging` too
    // soon.
    if (releasing_) StopRoutine(release_);
    releasing_ = true;
    release_ = StartRoutine(ReleaseLater());
}

Routine creditres::ReleaseLater() {
    co_await RealSeconds(kReleaseDelaySeconds);
    isDragging = false;
    releasing_ = false;
}

}  // namespace dravelin
