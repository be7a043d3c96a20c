#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace dravelin {

// The credits' content: it scrolls on its own, stops while the player holds it, and goes on 2 s after a release.
class creditres : public Component, public PointerDownHandler, public PointerUpHandler, public PointerExitHandler {
public:
    // Above this world height the content moves at speed - 40: the scene's speed sets how it drifts there.
    static constexpr float kSlowZoneHeight = -137;
    static constexpr float kNearTarget = 0.001f;
    static constexpr double kReleaseDelaySeconds = 2;  // Real time.

    bool isDragging = false;
    Vec2 lastPos;
    float speed = 1;  // Units a second.
    Vec3 target{0, 5500, 0};

    void IsDragging(bool drag) { isDragging = drag; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnUpdate() override;
    Vec3 Local() const;
    void SetLocal(Vec3 position);
    // Moves by `step` towards the target; true when it has come within reach of it, and then the scroll turns.
    bool Advance(float step);
    Routine ReleaseLater();

    RoutineId release_{};
    bool releasing_ = false;
};

}  // namespace dravelin
