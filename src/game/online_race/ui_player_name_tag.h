#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/race/player_handler.h"

namespace dravelin {

class RectTransform;

// The opponent's name over its car: it follows the car on screen, wholly inside it, hides behind the camera, and fades
// out between 40 and 50 m ahead.
class ZD_UI_PlayerNameTag : public Component {
public:
    static constexpr float kFadeDepth = 50;   // m
    static constexpr float kFadeGain = 5;     // full up to 40 m
    static constexpr Vec2 kHidden{0, -5000};  // off screen

    Ref<ZD_PlayerHandler> player;
    Vec3 offset{0, 2, 0};
    Ref<CanvasGroup> cGroup;
    Ref<Text> playerName;

    void Initialize(ZD_PlayerHandler& car, const std::string& nickName);

    // Where the tag stands for a point of its parent's area: there, or as near as keeps it wholly inside.
    static Vec2 KeptOnScreen(const RectTransform& rect, Vec2 at);

private:
    void OnLateUpdate() override;
};

}  // namespace dravelin
