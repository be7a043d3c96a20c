/*
 * Turns a slider's raw value into scaled text with a unit, checked on late update and rewritten
 * only when the value has moved.
 */
#include "content/screens/garage/slider_readout.h"

#include <fmt/format.h>

#include "content/screens/kit/parts.h"
#include "content/screens/kit/slider.h"

namespace dravelin::screens {

using namespace kit;

void SliderReadout::OnLateUpdate() {
    // Only the value is compared, so a new scale or unit shows once the slider next moves. The
    // far-off starting shown_ makes the first pass write the text.
    if (!slider || !text || slider->Value() == shown_) return;
    shown_ = slider->Value();
    // The nested braces take decimals as the precision: 0.05 with scale 100 and one decimal gives
    // 5.0.
    text->text = fmt::format("{:.{}f}{}", shown_ * scale, decimals, unit);
}

Slider& MakeReadoutSlider(SceneObject& parent, std::string name, std::string label, Vec2 size, float scale,
                          int decimals, std::string unit) {
    constexpr float kReadoutHeight = 34;
    Slider& slider = MakeSlider(parent, std::move(name), std::move(label), size);
    Text& value = AddLabel(slider.Object(), "Value", "", kSmallText, kText, TextAlign::Right);
    value.GetRect().Place({1, 1}, {}, {size.x / 2, kReadoutHeight});
    SliderReadout& readout = slider.Object().Add<SliderReadout>();
    readout.slider = &slider;
    readout.text = &value;
    readout.scale = scale;
    readout.decimals = decimals;
    readout.unit = std::move(unit);
    return slider;
}

}  // namespace dravelin::screens
