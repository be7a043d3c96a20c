#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/rect_transform.h"

namespace dravelin {

// A panel that slides into its place from off screen, with a sliding sound; a counting number under it starts when it
// arrives. Real time, so it moves while the game is paused.
class ZD_UIButtonSlideAnimation : public Component {
public:
    enum class SlideFrom { Left = 0, Right = 1, Top = 2, Buttom = 3 };

    // Anchored units a second.
    static constexpr float kSpeed = 5000;
    // Where it waits, in anchored units along the axis it slides on.
    static constexpr float kSideOffset = 2000;
    static constexpr float kEndOffset = 1000;

    SlideFrom slideFrom = SlideFrom::Left;
    // Slides each time it is enabled, and stays enabled once it has arrived.
    bool actWhenEnabled = false;
    bool playSound = true;
    // Waits for that one to end first.
    Ref<ZD_UIButtonSlideAnimation> playWhenThisEnds;

    Ref<RectTransform> getRect;
    Vec2 originalPosition;
    bool actNow = false;
    bool endedAnimation = false;
    Ref<AudioSource> slidingAudioSource;

    // Also by the message "Animate".
    void Animate();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMessage(std::string_view name) override;

private:
    void OnUpdate() override;
    void MoveToStart();
    void Arrive();
};

}  // namespace dravelin
