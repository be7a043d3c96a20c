/*
 * Brings a canvas group from clear to opaque while a timer runs down, easing a little each frame.
 */
#include "game/common/ui_fade.h"

#include <algorithm>

#include "engine/core/time.h"

namespace dravelin {

void ZD_UIFade::OnEnable() {
    if (canvasGroup) canvasGroup->alpha = 0;
    timer_ = kSeconds;
    fading_ = true;
}

void ZD_UIFade::OnDisable() {
    fading_ = false;
}

void ZD_UIFade::OnUpdate() {
    if (!fading_ || !canvasGroup) return;
    timer_ -= Time::Delta();
    // A frame of 0.02 s closes a tenth of the gap: 0, 0.1, 0.19. The cap of 1 keeps a long frame
    // from overshooting.
    canvasGroup->alpha += (1 - canvasGroup->alpha) * std::min(1.0f, kRate * Time::Delta());
    if (timer_ > 0) return;
    // The easing only comes near 1, so the end value is set outright.
    canvasGroup->alpha = 1;
    fading_ = false;
}

}  // namespace dravelin
