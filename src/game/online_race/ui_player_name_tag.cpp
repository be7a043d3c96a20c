#include "game/online_race/ui_player_name_tag.h"

#include "engine/core/maths.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace dravelin {

void ZD_UI_PlayerNameTag::Initialize(ZD_PlayerHandler& car, const std::string& nickName) {
    player = car;
    if (playerName) playerName->text = nickName;
}

void ZD_UI_PlayerNameTag::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    const Ref<RectTransform> rect = Object().Get<RectTransform>();
    if (!player || !camera || !rect) return;
    const Vec3 point = camera->WorldToScreenPoint(player->Object().Position() + offset);
    float scale = 1;
    if (const Ref<Canvas> canvas = Object().GetInParent<Canvas>()) scale = canvas->ScaleFactor();
    rect->SetAnchoredPosition(point.z > 0 ? Vec2{point.x, point.y} / scale : kHidden);
    if (cGroup) cGroup->alpha = kFadeGain * (1 - Clamp01(point.z / kFadeDepth));
}

}  // namespace dravelin
