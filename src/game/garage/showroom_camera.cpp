/*
 * Turns drags into orbit angles and, late in the frame, places the camera around its target from
 * them. The drag surface looks the camera up once, at creation, and only passes its movement on;
 * limiting the elevation and moving the camera wait for the late update.
 */
#include "game/garage/showroom_camera.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/lookup.h"

namespace dravelin {
namespace {

// At the default dragSpeed of 10, a drag of 100 pixels turns the orbit by 100 * 10 * 0.02 = 20
// degrees.
constexpr float kDragScale = 0.02f;
constexpr float kSmoothRate = 10;  // Share of the way covered per second of real time.

}  // namespace

float ZD_ShowroomCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void ZD_ShowroomCamera::OnDrag(Vec2 delta) {
    orbitX += delta.x * dragSpeed * kDragScale;
    orbitY -= delta.y * dragSpeed * kDragScale;
    isDrag = true;
}

void ZD_ShowroomCamera::OnLateUpdate() {
    if (!target) {
        Log::Warning("Camera target not found!");
        SetEnabled(false);
        return;
    }
    if (!isDrag) return;
    if (orbitingNow) orbitX += Time::Delta() * orbitSpeed;
    orbitY = ClampAngle(orbitY, minY, maxY);

    const Quat rotation = Quat::Euler(orbitY, orbitX, 0);
    const Vec3 position = rotation * Vec3{0, 0, -distance} + target->Position();
    SceneObject& self = Object();
    if (smooth) {
        // A frame of 0.02 s covers 0.2 of the remaining way; from 0.1 s on the share is held at 1,
        // so a slow frame lands on the goal and does not overshoot it.
        const float share = std::clamp(Time::RealDelta() * kSmoothRate, 0.0f, 1.0f);
        self.SetRotation(Slerp(self.Rotation(), rotation, share));
        self.SetPosition(Lerp(self.Position(), position, share));
    } else {
        self.SetRotation(rotation);
        self.SetPosition(position);
    }
}

void ZD_UIMobileDrag::OnCreate() {
    showroomCamera = FindFirst<ZD_ShowroomCamera>(Search::WithInactive);
}

void ZD_UIMobileDrag::OnDrag(Vec2 delta) {
    if (showroomCamera) showroomCamera->OnDrag(delta);
}

}  // namespace dravelin
