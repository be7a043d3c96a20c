#pragma once

#include "engine/ui/selectable.h"

namespace dravelin {

class RectTransform;

// A value between two ends, set by pressing or dragging along its track. The track is the handle's parent (else the
// fill's parent, else the slider itself); the fill stretches from the start to the value and the handle sits on it.
class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEventData& event) override;
    bool DragNeedsThreshold() const override { return false; }
    void OnDrag(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void Set(float value, bool notify);
    void SetFromPointer(Vec2 pixel);
    void ShowValue();
    RectTransform& Track();

    float value_ = 0;
};

}  // namespace dravelin
