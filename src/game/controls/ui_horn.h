#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace dravelin {

class Graphic;
class UiImage;

// The flash button: held, it flashes the player's high beam, which makes the traffic car ahead move over. The low
// beam, once switched on, stays on.
class ZD_UIHorn : public Component, public PointerDownHandler, public PointerUpHandler, public PointerExitHandler {
public:
    static constexpr float kPressedScale = 0.92f;
    static constexpr Color kPressedColor{1, 0.92f, 0.55f, 1};

    bool isPressing = false;
    bool hadControl = false;
    Ref<UiImage> cachedImage;
    std::vector<Ref<Graphic>> cachedGraphics;
    std::vector<Color> defaultGraphicColors;
    Color defaultColor = kWhite;
    Vec3 defaultScale{1, 1, 1};
    bool visualsCached = false;

    void Press();
    void Release();
    void OnPointerDown(PointerEventData&) override { Press(); }
    void OnPointerUp(PointerEventData&) override { Release(); }
    void OnPointerExit(PointerEventData&) override { Release(); }

private:
    void OnUpdate() override;
    void OnDisable() override { Release(); }
    void CacheVisuals();
    void ShowPressed(bool pressed);
};

}  // namespace dravelin
