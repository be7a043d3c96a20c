#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace dravelin::screens {

// Shows a slider's value beside it, in the unit a player reads: it follows the value however it was set.
class SliderReadout : public Component {
public:
    Ref<Slider> slider;
    Ref<Text> text;
    float scale = 1;
    int decimals = 0;
    std::string unit;

protected:
    void OnLateUpdate() override;

private:
    float shown_ = -1e9f;
};

// A slider of the kit with its readout at the right end of its label.
Slider& MakeReadoutSlider(SceneObject& parent, std::string name, std::string label, Vec2 size, float scale,
                          int decimals, std::string unit);

}  // namespace dravelin::screens
