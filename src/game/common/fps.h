#pragma once

#include "engine/ui/text.h"

namespace dravelin {

// Shows the frame time, smoothed, and the frames a second it makes: "16.7 ms (60 fps)".
class FPS : public Component {
public:
    // The share of the difference that each frame takes in.
    static constexpr float kSmoothing = 0.1f;

    float deltaTime = 0;  // Seconds.
    Ref<Text> fpsText;

private:
    void OnUpdate() override;
};

}  // namespace dravelin
