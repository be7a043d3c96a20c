#pragma once

#include "engine/scene/component.h"

namespace dravelin {

enum class Ease { Linear, InCubic, OutCubic, OutBack };

// The eased share of the way at a share of the time; both 0..1, though OutBack overshoots in between.
float Eased(Ease ease, float fraction);

// One number eased from a start to an end over a length of time, advanced by whoever drives it.
class Tween {
public:
    Tween() = default;
    Tween(float from, float to, float seconds, Ease ease) : from_(from), to_(to), seconds_(seconds), ease_(ease) {}

    float Advance(float seconds);
    float Value() const;
    bool Done() const { return elapsed_ >= seconds_; }

private:
    float from_ = 0, to_ = 0, seconds_ = 0, elapsed_ = 0;
    Ease ease_ = Ease::Linear;
};

// Opens a panel: it grows into place and fades in each time it is shown. Real time, so the menus of a paused game
// move too. It fades through a group on its object.
class PanelTween : public Component {
public:
    float openSeconds = 0.18f;
    float closedScale = 0.92f;  // 1 only fades.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void Apply(float share);

    bool opening_ = false;
    Tween tween_;
};

}  // namespace dravelin
