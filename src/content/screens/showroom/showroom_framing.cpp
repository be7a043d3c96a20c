#include "content/screens/showroom/showroom_framing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/ui/ui_screen.h"

namespace dravelin::screens {
namespace {

constexpr float kSlideRate = 6;  // Share of the way covered per second of real time.
// Beyond this share the room beside the panel is narrower than the car.
constexpr float kMaxPanelShare = 0.5f;

}  // namespace

float ShowroomFraming::FieldOfViewFor(float baseDegrees, float aspect) {
    if (aspect <= 0 || aspect >= kNarrowestAspect) return baseDegrees;
    const float halfHeight = std::tan(baseDegrees * kRadiansPerDegree / 2) * kNarrowestAspect / aspect;
    return std::min(2 * std::atan(halfHeight) * kDegreesPerRadian, kMaxFieldOfView);
}

float ShowroomFraming::CloseUpFor(float closeUpDegrees, float aspect) {
    if (aspect <= 0 || aspect >= kCloseUpAspect) return closeUpDegrees;
    const float halfHeight = std::tan(closeUpDegrees * kRadiansPerDegree / 2) * kCloseUpAspect / aspect;
    return std::min(2 * std::atan(halfHeight) * kDegreesPerRadian, kMaxFieldOfView);
}

float ShowroomFraming::ShiftFor(float panelRightShare) {
    if (panelRightShare <= 0 || panelRightShare > kMaxPanelShare) return 0;
    return panelRightShare / 2;
}

void ShowroomFraming::OnUpdate() {
    if (!camera) return;
    const float width = UiScreen::Size().x;
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const bool beside = orbit && target && sidePanel && sidePanel->IsActive() && width > 0;
    const float wanted = beside ? ShiftFor(sidePanelRight * scale / width) : 0;
    const float ease = std::clamp(Time::RealDelta() * kSlideRate, 0.0f, 1.0f);
    shift_ += (wanted - shift_) * ease;
    const float aspect = camera->Aspect();
    const bool closeUp = closeUpMenu && closeUpMenu->IsActive();
    const float wantedBase = closeUp ? CloseUpFor(closeUpFieldOfView, aspect) : fieldOfView;
    base_ = base_ > 0 ? base_ + (wantedBase - base_) * ease : wantedBase;

    // Beside a panel the car has to fit the room that is left, as narrow as the window less the panel.
    camera->fieldOfView = FieldOfViewFor(base_, aspect * (1 - 2 * shift_));
    if (!orbit || !target) return;

    // The camera steps to its left, so the car moves right on screen without turning.
    const float halfWidth = orbit->distance * std::tan(camera->fieldOfView * kRadiansPerDegree / 2) * aspect;
    SceneObject& eye = camera->Object();
    const Vec3 offset = eye.Rotation() * Vec3{-2 * halfWidth * shift_, 0, 0};
    const Vec3 step = offset - applied_;
    target->SetPosition(target->Position() + step);
    // Until the first drag the orbit leaves the camera where it stands; after it, it follows the target.
    if (!orbit->isDrag) eye.SetPosition(eye.Position() + step);
    applied_ = offset;
}

}  // namespace dravelin::screens
