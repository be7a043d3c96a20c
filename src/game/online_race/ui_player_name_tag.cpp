#include "game/online_race/ui_player_name_tag.h"

#include "engine/core/maths.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"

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
    if (point.z > 0) {
        // A car at the side of the picture, as the opponent is at the start, still shows whose it is: the tag keeps
        // inside the screen's edges.
        const Vec2 canvas = UiScreen::Size() / scale;
        const Vec2 size = rect->Size();
        const Vec2 at = Vec2{point.x, point.y} / scale;
        rect->SetAnchoredPosition({Clamp(at.x, size.x * rect->pivot.x, canvas.x - size.x * (1 - rect->pivot.x)),
                                   Clamp(at.y, size.y * rect->pivot.y, canvas.y - size.y * (1 - rect->pivot.y))});
    } else {
        rect->SetAnchoredPosition(kHidden);
    }
    if (cGroup) cGroup->alpha = kFadeGain * (1 - Clamp01(point.z / kFadeDepth));
}

}  // namespace dravelin
