#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace dravelin {

class Slider;
class Text;

// The tilt sensitivity slider, shown only while tilt steers. The value lasts as long as the game runs.
class GyroSensivityController : public Component {
public:
    Ref<Slider> sensivitySlider;
    Ref<Text> valueText;

    void SetSensivityValue(float value);
    // Shows the slider only while tilt steers: when it opens, and again whenever the steering changes.
    void Check();

protected:
    void OnCreate() override;

private:
    void OnEnable() override;
    void ShowValue(float value);
};

}  // namespace dravelin
