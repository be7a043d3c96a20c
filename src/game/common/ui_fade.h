#pragma once

#include "engine/ui/canvas.h"

namespace dravelin {

// Fades a panel group in each time it is enabled; game time.
class ZD_UIFade : public Component {
public:
    static constexpr float kSeconds = 1;
    // The share of the way left that a second closes, applied frame by frame.
    static constexpr float kRate = 5;

    Ref<CanvasGroup> canvasGroup;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;

    float timer_ = 0;
    bool fading_ = false;
};

}  // namespace dravelin
