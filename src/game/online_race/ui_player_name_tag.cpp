/*
 * Places a name tag over a car after each frame's updates, by projecting a point above the car
 * onto the screen, and sets its opacity by depth.
 */
#include "game/online_race/ui_player_name_tag.h"

#include "engine/core/maths.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace dravelin {

void ZD_UI_PlayerNameTag::Initialize(ZD_PlayerHandler& car, const std::string& nickName) {
    player = car;
    if (playerName) playerName->text = nickName;
}

// A car beside the camera would take its tag past the screen's edge; it stops there, whole and readable.
Vec2 ZD_UI_PlayerNameTag::KeptOnScreen(const RectTransform& rect, Vec2 at) {
    const Ref<SceneObject> parent = rect.Object().Parent();
    const Ref<RectTransform> area = parent ? parent->Get<RectTransform>() : nullptr;
    if (!area) return at;
    const Vec2 room = area->Size(), size = rect.Size(), pivot = rect.pivot;
    // A tag larger than its area has no valid range, low being above high, and keeps its place.
    const auto keep = [](float value, float low, float high) { return low <= high ? Clamp(value, low, high) : value; };
    // A tag 200 wide with its pivot at 0.5 in an area 1000 wide is kept between 100 and 900.
    return {keep(at.x, size.x * pivot.x, room.x - size.x * (1 - pivot.x)),
            keep(at.y, size.y * pivot.y, room.y - size.y * (1 - pivot.y))};
}

void ZD_UI_PlayerNameTag::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    const Ref<RectTransform> rect = Object().Get<RectTransform>();
    if (!player || !camera || !rect) return;
    const Vec3 point = camera->WorldToScreenPoint(player->Object().Position() + offset);
    float scale = 1;
    if (const Ref<Canvas> canvas = Object().GetInParent<Canvas>()) scale = canvas->ScaleFactor();
    rect->SetAnchoredPosition(point.z > 0 ? KeptOnScreen(*rect, Vec2{point.x, point.y} / scale) : kHidden);
    // At 45 m this gives 5 * (1 - 0.9) = 0.5; nearer than 40 m it exceeds 1.
    if (cGroup) cGroup->alpha = kFadeGain * (1 - Clamp01(point.z / kFadeDepth));
}

}  // namespace dravelin
