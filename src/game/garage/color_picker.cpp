/*
 * Runs a colour picker made of a controller, sliders, gradient strips and a swatch, joined by the
 * controller's two events. A slider move goes to AssignColor, which changes one HSV channel,
 * recomputes RGB, raises onUIChanged for the swatch, calls the tint panel and then raises
 * onHSVChanged for the sliders and strips. The controller holds HSV and RGB side by side, so
 * whichever is written, the other has to be derived before the listeners are told. The listeners
 * subscribe on enable and unsubscribe on disable, so hidden ones miss changes.
 */
#include "game/garage/color_picker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "game/garage/glass_panel.h"

namespace dravelin {

namespace {

constexpr double kFullCircle = 360;
constexpr double kSector = 60;
constexpr double kSteps = 255;

constexpr int kHueStrip = 360;
constexpr int kChannelStrip = 100;
// The tint strips run from nearly black to a smoky blue-grey.
constexpr Color kDarkestTint{0.012f, 0.014f, 0.018f, 1};
constexpr Color kLightestTint{0.16f, 0.18f, 0.22f, 1};

// Rounds to the nearest step, so 0.5 becomes 128, while ConvertRgbToHsv cuts it down to 127.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * kSteps));
}

bool IsHsvChannel(ColorTypes type) {
    return type == ColorTypes::Hue || type == ColorTypes::Saturation || type == ColorTypes::Value;
}

}  // namespace

std::string HsvColor::ToString() const {
    return "{" + FormatFixed(H, 2) + "," + FormatFixed(S, 2) + "," + FormatFixed(V, 2) + "}";
}

// Splits the circle into six sectors of 60 degrees. In each, one channel holds the value, one the
// low p, and the third moves between them: t rises and q falls as f grows. Hue 210 at full
// saturation and value gives 3.5, so sector 3 with f 0.5, p 0 and q 0.5, and the result is (0,
// 0.5, 1).
Color ColorPickUtil::ConvertHsvToRgb(double hue, double saturation, double value, float alpha) {
    const auto make = [alpha](double r, double g, double b) {
        return Color{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), alpha};
    };
    if (saturation == 0) return make(value, value, value);
    // Left at 360, the hue would make sector 6 and reach the default case with f 0, which gives
    // magenta instead of red.
    if (hue == kFullCircle) hue = 0;
    const double scaled = hue / kSector;
    const int sector = static_cast<int>(std::trunc(scaled));
    const double f = scaled - sector;
    const double p = value * (1 - saturation);
    const double q = value * (1 - saturation * f);
    const double t = value * (1 - saturation * (1 - f));
    switch (sector) {
        case 0:
            return make(value, t, p);
        case 1:
            return make(q, value, p);
        case 2:
            return make(p, value, t);
        case 3:
            return make(p, q, value);
        case 4:
            return make(t, p, value);
        default:
            return make(value, p, q);
    }
}

// The largest channel picks the base, 0 for red, 2 for green, 4 for blue, and the gap between the
// other two shifts it by up to one sector either way. For (1, 0.5, 0) the steps are 255, 127 and
// 0, so H is 127 / 255 * 60, about 29.88.
HsvColor ColorPickUtil::ConvertRgbToHsv(Color color) {
    const auto step = [](float channel) { return static_cast<int>(channel * kSteps); };
    const int r = step(color.r), g = step(color.g), b = step(color.b);
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    HsvColor hsv;
    hsv.V = max / kSteps;
    // Black would divide by zero here, and a grey would do so below for want of a range; both end
    // with saturation 0 and hue 0.
    hsv.S = max == 0 ? 0 : static_cast<double>(max - min) / max;
    if (max == min) return hsv;
    const double range = max - min;
    double hue = 0;
    if (max == r) {
        hue = (g - b) / range;
    } else if (max == g) {
        hue = 2 + (b - r) / range;
    } else {
        hue = 4 + (r - g) / range;
    }
    hue *= kSector;
    // With red largest and blue above green the hue is negative: (1, 0, 0.5) gives about -29.88,
    // which wraps to 330.12.
    if (hue < 0) hue += kFullCircle;
    hsv.H = hue >= kFullCircle ? 0 : hue;
    return hsv;
}

void CarColorPickController::OnCreate() {
    hue_ = std::clamp(hue_, 0.0f, 1.0f);
    // A saturation of 0 is kept, as it is a plain grey, but a brightness or alpha of 0 becomes 1,
    // so the picker doesn't start black or invisible.
    saturation_ = saturation_ < 0 ? 1 : std::min(saturation_, 1.0f);
    brightness_ = brightness_ <= 0 ? 1 : std::min(brightness_, 1.0f);
    alpha_ = alpha_ <= 0 ? 1 : std::min(alpha_, 1.0f);
    HSVChanged();
}

void CarColorPickController::OnEnable() {
    if (mainPick) mainPick->Bind(this);
    // Each showing starts from pure red: the panels read the car's own colours themselves.
    SetVividDefault();
    // Reaches the sliders and strips alone. onUIChanged stays silent, so opening the picker
    // doesn't announce red as a chosen colour.
    RaiseHsv();
    // Once more after the sliders have come up and set themselves.
    StartRoutine(ResetAfterAFrame());
}

Routine CarColorPickController::ResetAfterAFrame() {
    co_await NextFrame();
    // Overwrites whatever was set since OnEnable, so a caller's own starting colour has to come
    // after this.
    SetVividDefault();
    RaiseHsv();
}

void CarColorPickController::SetVividDefault() {
    hue_ = 0;
    saturation_ = 1;
    brightness_ = 1;
    alpha_ = 1;
    HSVChanged();
}

void CarColorPickController::HSVChanged() {
    const Color rgb = ColorPickUtil::ConvertHsvToRgb(hue_ * kFullCircle, saturation_, brightness_, alpha_);
    red_ = rgb.r;
    green_ = rgb.g;
    blue_ = rgb.b;
}

void CarColorPickController::SetH(float hue) {
    // The exact comparison ends the exchange when a listener hands the same value back. Nothing is
    // clamped here; AssignColor does that.
    if (hue_ == hue) return;
    hue_ = hue;
    HSVChanged();
    SendChangedEvent();
}

void CarColorPickController::SetS(float saturation) {
    if (saturation_ == saturation) return;
    saturation_ = saturation;
    HSVChanged();
    SendChangedEvent();
}

void CarColorPickController::SetV(float value) {
    if (brightness_ == value) return;
    brightness_ = value;
    HSVChanged();
    SendChangedEvent();
}

void CarColorPickController::SetCurrentColor(Color color) {
    if (CurrentColor() == color) return;
    // RGB is kept as given and not recomputed from HSV, since the conversion cuts to whole steps
    // and 0.5 would come back as 127/255. A grey sets the hue to 0, so the earlier hue is lost.
    red_ = color.r;
    green_ = color.g;
    blue_ = color.b;
    alpha_ = color.a;
    const HsvColor hsv = ColorPickUtil::ConvertRgbToHsv(color);
    hue_ = static_cast<float>(hsv.H / kFullCircle);
    saturation_ = static_cast<float>(hsv.S);
    brightness_ = static_cast<float>(hsv.V);
    SendChangedEvent();
}

void CarColorPickController::AssignColor(ColorTypes type, float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    switch (type) {
        case ColorTypes::Hue:
            SetH(value);
            break;
        case ColorTypes::Saturation:
            SetS(value);
            break;
        case ColorTypes::Value:
            SetV(value);
            break;
        default:
            break;
    }
}

void CarColorPickController::AssignColorSilently(ColorTypes type, float value) {
    // Raises no event, unlike AssignColor, so the sliders and strips show the old value until the
    // next one.
    if (!IsHsvChannel(type)) return;
    value = std::clamp(value, 0.0f, 1.0f);
    if (type == ColorTypes::Hue) hue_ = value;
    if (type == ColorTypes::Saturation) saturation_ = value;
    if (type == ColorTypes::Value) brightness_ = value;
    HSVChanged();
}

void CarColorPickController::ResetPickerToVividDefault(bool notify) {
    SetVividDefault();
    if (notify) {
        SendChangedEvent();
    } else {
        RaiseHsv();
    }
}

void CarColorPickController::SendChangedEvent() {
    // RGB must be current by now, as this call and the next hand it out.
    onUIChanged.Raise(CurrentColor());
    ZD_UI_Glass::ApplyPickerColorToActiveGlass(CurrentColor());
    RaiseHsv();
}

void CarColorPickSlider::OnEnable() {
    if (!slider) slider = Object().Get<Slider>();
    if (!hsvpicker) hsvpicker = Object().GetInParent<CarColorPickController>();
    if (hsvpicker) hsvpicker->onHSVChanged.Subscribe(this, &CarColorPickSlider::FollowPicker);
    if (!slider) return;
    if (!wired_) {
        // Wired once for the slider's life; a hidden slider hears nothing.
        slider->onValueChanged.AddListener(this, [this](float value) {
            if (shown_) SliderChanged(value);
        });
        wired_ = true;
    }
    shown_ = true;
    // Hue at its minimum with saturation and value at their maximum matches the picker's pure red.
    if (type == ColorTypes::Hue || type == ColorTypes::Window || type == ColorTypes::Transparent) {
        slider->SetValueWithoutNotify(slider->minValue);
    } else if (type == ColorTypes::Saturation || type == ColorTypes::Value) {
        slider->SetValueWithoutNotify(slider->maxValue);
    }
}

void CarColorPickSlider::OnDisable() {
    if (hsvpicker) hsvpicker->onHSVChanged.Unsubscribe(this);
    shown_ = false;
}

void CarColorPickSlider::FollowPicker(float hue, float saturation, float value, float candy) {
    if (!slider) return;
    float channel = -1;
    switch (type) {
        case ColorTypes::Hue:
            channel = hue;
            break;
        case ColorTypes::Saturation:
            channel = saturation;
            break;
        case ColorTypes::Value:
            channel = value;
            break;
        case ColorTypes::Candy:
            channel = candy;
            break;
        default:
            return;
    }
    // The picker sends -1 for a channel it doesn't have, as with its candy value, and the slider
    // then stays where it is.
    if (channel == -1) return;
    // While listen_ is off SliderChanged returns at once, so a position set by the picker can't go
    // back to it as a player's move.
    listen_ = false;
    slider->SetValueWithoutNotify(std::clamp(channel, 0.0f, 1.0f));
    listen_ = true;
}

void CarColorPickSlider::SliderChanged(float) {
    if (!listen_ || !hsvpicker || !slider) return;
    // The tint panel reads its own opacity slider.
    if (type == ColorTypes::Window || type == ColorTypes::Transparent) return;
    // Takes the normalised position and not the event's argument, so the slider's own limits don't
    // matter here.
    hsvpicker->AssignColor(type, slider->NormalizedValue());
}

void CarColorPickMain::Bind(CarColorPickController* to) {
    // Dropping the old subscription first leaves the swatch with a single one, also when the same
    // picker binds it again.
    if (picker) picker->onUIChanged.Unsubscribe(this);
    picker = to;
    if (!image) image = Object().Get<Graphic>();
    if (picker) picker->onUIChanged.Subscribe(this, &CarColorPickMain::Show);
}

void CarColorPickMain::OnEnable() {
    Bind(picker ? picker.Get() : Object().GetInParent<CarColorPickController>().Get());
}

void CarColorPickMain::OnDisable() {
    if (picker) picker->onUIChanged.Unsubscribe(this);
}

void CarColorPickMain::Show(Color color) {
    // tempColor is static, so the swatches share it and it holds the colour shown last.
    tempColor = color.WithAlpha(1);
    if (image) image->color = tempColor;
}

std::vector<std::uint8_t> CarColorPickUIImage::Pixels(ColorTypes type, float hue, float saturation, float value) {
    const bool hueStrip = type == ColorTypes::Hue || type == ColorTypes::CHue;
    const bool tintStrip = type == ColorTypes::Window || type == ColorTypes::Transparent;
    const bool saturationStrip = type == ColorTypes::Saturation || type == ColorTypes::CSaturation;
    const bool valueStrip = type == ColorTypes::Value || type == ColorTypes::CValue;
    if (!hueStrip && !tintStrip && !saturationStrip && !valueStrip) return {};
    const int length = hueStrip ? kHueStrip : kChannelStrip;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(length) * 4);
    for (int i = 0; i < length; ++i) {
        // Stops just short of 1, at 0.99 for the last of 100 pixels. The tint strip divides by
        // length - 1 instead, so its last pixel is the lightest tint itself.
        const double along = static_cast<double>(i) / length;
        Color c;
        if (hueStrip) {
            c = ColorPickUtil::ConvertHsvToRgb(i, 1, 1, 1);
        } else if (saturationStrip) {
            c = ColorPickUtil::ConvertHsvToRgb(hue * kFullCircle, along, value, 1);
        } else if (valueStrip) {
            c = ColorPickUtil::ConvertHsvToRgb(hue * kFullCircle, saturation, along, 1);
        } else {
            c = Lerp(kDarkestTint, kLightestTint, static_cast<float>(i) / (length - 1));
        }
        for (const float channel : {c.r, c.g, c.b, c.a}) pixels.push_back(Byte(channel));
    }
    return pixels;
}

void CarColorPickUIImage::OnEnable() {
    if (!sliderImage) sliderImage = Object().Get<RawImage>();
    if (!picker) picker = Object().GetInParent<CarColorPickController>();
    if (picker) {
        // Read directly, because changes raised while the strip was hidden never reached it.
        currentH = std::max(picker->H(), 0.0f);
        currentS = picker->S() < 0 ? 1 : picker->S();
        currentV = picker->V() <= 0 ? 1 : picker->V();
        picker->onHSVChanged.Subscribe(this, &CarColorPickUIImage::FollowPicker);
    }
    Draw();
}

void CarColorPickUIImage::OnDisable() {
    if (picker) picker->onHSVChanged.Unsubscribe(this);
}

void CarColorPickUIImage::FollowPicker(float hue, float saturation, float value, float) {
    if (hue != -1) currentH = std::clamp(hue, 0.0f, 1.0f);
    if (saturation != -1) currentS = std::clamp(saturation, 0.0f, 1.0f);
    if (value != -1) currentV = std::clamp(value, 0.0f, 1.0f);
    // Hue and tint strips don't depend on the picker's colour, so redrawing them would change
    // nothing.
    if (type == ColorTypes::Saturation || type == ColorTypes::Value) Draw();
}

void CarColorPickUIImage::Draw() {
    if (!sliderImage) return;
    std::vector<std::uint8_t> pixels = Pixels(type, currentH, currentS, currentV);
    // An empty strip must stop here, as the reversal below would otherwise wrap its unsigned last
    // index.
    if (pixels.empty()) return;
    const bool reversed =
        sliderDirection == Slider::Direction::RightToLeft || sliderDirection == Slider::Direction::TopToBottom;
    // Swaps whole pixels of four bytes, first with last, so each keeps its RGBA order. Reversing
    // single bytes would turn it into ABGR.
    if (reversed) {
        for (size_t a = 0, b = pixels.size() / 4 - 1; a < b; ++a, --b)
            std::swap_ranges(pixels.begin() + 4 * a, pixels.begin() + 4 * a + 4, pixels.begin() + 4 * b);
    }
    const int length = static_cast<int>(pixels.size() / 4);
    const bool horizontal =
        sliderDirection == Slider::Direction::LeftToRight || sliderDirection == Slider::Direction::RightToLeft;
    sliderImage->texture = Texture::FromPixels(horizontal ? length : 1, horizontal ? 1 : length, pixels);
}

}  // namespace dravelin
