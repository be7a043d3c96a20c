#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"

namespace dravelin {

// The kind of a picker slider or strip. Only the first few and `Transparent` drive anything.
enum class ColorTypes {
    Hue,
    Saturation,
    Value,
    Candy,
    Window,
    CHue,
    CSaturation,
    CValue,
    JHue,
    JSaturation,
    JValue,
    LHue,
    LSaturation,
    LValue,
    NHue,
    NSaturation,
    NValue,
    THue,
    TSaturation,
    TValue,
    SCandy,
    SHue,
    SSaturation,
    SValue,
    Transparent,
};

// Hue in degrees, 0 <= H < 360; saturation and value 0..1.
struct HsvColor {
    double H = 0, S = 0, V = 0;

    float NormalizedH() const { return static_cast<float>(H / 360); }
    std::string ToString() const;
};

namespace ColorPickUtil {

// The hexcone model; a hue of 360 is red again.
Color ConvertHsvToRgb(double hue, double saturation, double value, float alpha);
// Each channel counts in whole steps of 1/255 first, so a grey of 0.5 has value 127/255.
HsvColor ConvertRgbToHsv(Color color);

}  // namespace ColorPickUtil

class CarColorPickMain;

// The colour chosen for paint or window tint, in HSV and RGB at once. Every change is told to the listeners and
// handed on to the tint panel, which takes it while it is open.
class CarColorPickController : public Component {
public:
    static constexpr float kNoCandy = -1;

    Ref<CarColorPickMain> mainPick;
    Event<float, float, float, float> onHSVChanged;  // Hue 0..1, saturation, value, candy.
    Event<Color> onUIChanged;

    float H() const { return hue_; }
    float S() const { return saturation_; }
    float V() const { return brightness_; }
    // A different value recomputes the colour and tells the listeners.
    void SetH(float hue);
    void SetS(float saturation);
    void SetV(float value);
    Color CurrentColor() const { return {red_, green_, blue_, alpha_}; }
    void SetCurrentColor(Color color);
    float Candy() const { return candy_; }

    // The value is clamped to 0..1; kinds other than hue, saturation and value are ignored.
    void AssignColor(ColorTypes type, float value);
    void AssignColorSilently(ColorTypes type, float value);
    // Pure red. Without notify only the sliders hear of it.
    void ResetPickerToVividDefault(bool notify);
    void SendChangedEvent();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void HSVChanged();
    void SetVividDefault();
    void RaiseHsv() { onHSVChanged.Raise(hue_, saturation_, brightness_, candy_); }
    Routine ResetAfterAFrame();

    float hue_ = 0, saturation_ = 1, brightness_ = 1, candy_ = kNoCandy;
    float red_ = 1, green_ = 0, blue_ = 0, alpha_ = 1;
};

// A slider of the picker: it follows the picker, and a move by the player sets the picker's channel.
class CarColorPickSlider : public Component {
public:
    ColorTypes type = ColorTypes::Hue;
    Ref<Slider> slider;
    Ref<CarColorPickController> hsvpicker;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FollowPicker(float hue, float saturation, float value, float candy);
    void SliderChanged(float value);

    bool listen_ = true;
    bool wired_ = false;
    bool shown_ = false;
};

// The picker's swatch: it shows the picked colour, opaque.
class CarColorPickMain : public Component {
public:
    static inline Color tempColor = kTransparent;

    Ref<CarColorPickController> picker;
    Ref<Graphic> image;

    void Bind(CarColorPickController* to);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(Color color);
};

// A gradient strip behind a slider: the colours that its channel runs through at the picker's other channels.
class CarColorPickUIImage : public Component {
public:
    ColorTypes type = ColorTypes::Hue;
    Slider::Direction sliderDirection = Slider::Direction::LeftToRight;
    Ref<CarColorPickController> picker;
    Ref<RawImage> sliderImage;
    float currentH = 0, currentS = 1, currentV = 1;

    // 8-bit RGBA from the start of the strip; empty for a kind that has no strip.
    static std::vector<std::uint8_t> Pixels(ColorTypes type, float hue, float saturation, float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FollowPicker(float hue, float saturation, float value, float candy);
    void Draw();
};

}  // namespace dravelin
