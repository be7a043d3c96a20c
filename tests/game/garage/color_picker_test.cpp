/*
 * Tests the colour picker from its arithmetic up to the car: conversion between HSV and RGB, the
 * change event, the pixels of the slider strips, and the tinting of windows. Picks made through
 * the controller raise onUIChanged and may also reach the glass of the shown car. Whether they do
 * depends on an open ZD_UI_Glass panel or on a forced call.
 */
#include "game/garage/color_picker.h"

#include <gtest/gtest.h>

#include "game/car/car_customization.h"
#include "game/garage/car_fixture.h"
#include "game/garage/glass_panel.h"

namespace dravelin::test {
namespace {

TEST(ColorPicker, ConvertsBetweenHsvAndRgb) {
    // Hue 360 must equal hue 0, and with saturation 0 the hue has no effect: 200 gives plain grey.
    // Half saturation at hue 300 lifts green to 0.5.
    const struct {
        double hue, saturation, value;
        Color rgb;
    } toRgb[] = {
        {0, 1, 1, {1, 0, 0, 1}},        {360, 1, 1, {1, 0, 0, 1}},      {120, 1, 1, {0, 1, 0, 1}},
        {240, 1, 0.5, {0, 0, 0.5f, 1}}, {300, 0.5, 1, {1, 0.5f, 1, 1}}, {200, 0, 0.3, {0.3f, 0.3f, 0.3f, 1}},
    };
    for (const auto& c : toRgb) {
        SCOPED_TRACE(c.hue);
        EXPECT_EQ(ColorPickUtil::ConvertHsvToRgb(c.hue, c.saturation, c.value, 1), c.rgb);
    }

    // Grey has no hue, and its channel counts in whole 255ths.
    const HsvColor grey = ColorPickUtil::ConvertRgbToHsv({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(grey.H, 0);
    EXPECT_EQ(grey.S, 0);
    // 0.5 times 255 is 127.5, which is cut to 127, so the value is slightly under one half.
    EXPECT_DOUBLE_EQ(grey.V, 127.0 / 255);
    const HsvColor magenta = ColorPickUtil::ConvertRgbToHsv({1, 0, 1, 1});
    EXPECT_DOUBLE_EQ(magenta.H, 300);
    EXPECT_DOUBLE_EQ(magenta.S, 1);
    // Black has a largest channel of 0, which cannot serve as a divisor, so its saturation is
    // defined as 0.
    EXPECT_EQ(ColorPickUtil::ConvertRgbToHsv({0, 0, 0, 1}).S, 0);
    EXPECT_EQ(magenta.ToString(), "{300.00,1.00,1.00}");
}

TEST(ColorPicker, StartsRedOnEachShowingAndTellsOnlyOfRealChanges) {
    SceneObject& object = SceneObject::Create("Picker");
    CarColorPickController& picker = object.Add<CarColorPickController>();
    RunFrames(1);
    std::vector<Color> heard;
    picker.onUIChanged.Subscribe([&heard](Color c) { heard.push_back(c); });

    // The picker already stands at hue 0, and Candy is not a channel it takes, so neither call may
    // raise the event.
    picker.SetH(0);
    picker.AssignColor(ColorTypes::Candy, 0.5f);
    EXPECT_TRUE(heard.empty());
    picker.AssignColor(ColorTypes::Hue, 2);  // Clamped to the whole circle, which is red again.
    picker.AssignColor(ColorTypes::Value, 0.5f);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], (Color{1, 0, 0, 1}));
    EXPECT_EQ(heard[1], (Color{0.5f, 0, 0, 1}));

    // This is the third event. Pure blue lies at 240 of 360 degrees.
    picker.SetCurrentColor({0, 0, 1, 1});
    EXPECT_FLOAT_EQ(picker.H(), 240.0f / 360);
    object.SetActive(false);
    RunFrames(1);
    object.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(picker.CurrentColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(heard.size(), 3u);  // Showing sends no colour.
    object.Destroy();
    RunFrames(1);
}

TEST(ColorPicker, StripsRunThroughTheirChannelAndOtherKindsHaveNone) {
    const auto hue = CarColorPickUIImage::Pixels(ColorTypes::Hue, 0, 1, 1);
    ASSERT_EQ(hue.size(), 360u * 4);
    // Four bytes to a pixel and one pixel to a degree, so the pixel at 120 degrees, pure green,
    // starts at byte 480.
    EXPECT_EQ((std::vector<std::uint8_t>(hue.begin() + 120 * 4, hue.begin() + 121 * 4)),
              (std::vector<std::uint8_t>{0, 255, 0, 255}));
    // Hue two thirds is blue, so byte 2 of a pixel carries the ramp. The last of the 100 pixels
    // stands at 0.99, and 0.99 times 255 is cut to 252.
    const auto value = CarColorPickUIImage::Pixels(ColorTypes::Value, 2.0f / 3, 1, 1);
    ASSERT_EQ(value.size(), 100u * 4);
    EXPECT_EQ(value[0 * 4 + 2], 0);
    EXPECT_EQ(value[99 * 4 + 2], 252);  // Blue, nearly full at the end.
    const auto window = CarColorPickUIImage::Pixels(ColorTypes::Window, 0, 1, 1);
    EXPECT_EQ(window[99 * 4 + 2], 56);  // The lightest tint stays dark.
    EXPECT_TRUE(CarColorPickUIImage::Pixels(ColorTypes::JHue, 0, 1, 1).empty());
}

// The windows take a pick only while the tint panel is open, or when forced by a window slider.
TEST(ColorPicker, APickForThePaintLeavesTheWindowsAlone) {
    StoreRecord({});
    SceneObject& car = ShowCar();
    // Kept by value, so a later change to the material cannot alter what it is compared with.
    const Color stored = MaterialNamed(Part(car, "Exterior/Windows"), "Glass").MainColor();
    SceneObject& object = SceneObject::Create("Picker");
    CarColorPickController& picker = object.Add<CarColorPickController>();
    RunFrames(1);

    picker.SetCurrentColor({0, 0.8f, 0, 1});
    EXPECT_EQ(MaterialNamed(Part(car, "Exterior/Windows"), "Glass").MainColor(), stored);

    SceneObject& panel = object.AddChild("Tint");
    // The component is added while the panel is hidden, so the switch to active is what counts as
    // opening it.
    panel.SetActive(false);
    panel.Add<ZD_UI_Glass>();
    panel.SetActive(true);
    RunFrames(1);
    picker.SetCurrentColor({0.84f, 0.21f, 0, 1});
    // The pick is scaled until its largest channel is 0.42: 0.84 and 0.21 are halved, and the
    // empty blue is raised to 0.012. The alpha is the stock glass's 0.52, not the pick's 1.
    EXPECT_EQ(MaterialNamed(Part(car, "Exterior/Windows"), "Glass").MainColor(), (Color{0.42f, 0.105f, 0.012f, 0.52f}));
    car.Destroy();
    object.Destroy();
    RunFrames(1);
}

// Away from the showroom the current car's windows take a forced pick by what its model names as windows.
TEST(ColorPicker, AForcedPickTintsTheWindowsThatTheCurrentCarNames) {
    StoreRecord({});
    // Builds a bare car whose pane and material have names that do not suggest glass, so the
    // windows list is the only thing that marks it. The returned renderer belongs to the scene
    // object.
    const auto windowOf = [](const std::string& carName) -> MeshRenderer& {
        SceneObject& car = SceneObject::Create(carName + "(Clone)");
        CarCustomization& custom = car.Add<CarCustomization>();
        SceneObject& window = car.AddChild("Side Pane");
        MeshRenderer& renderer = window.Add<MeshRenderer>();
        renderer.materials = {Material::Make("Lit", "Body")};
        custom.windows = {&window};
        return renderer;
    };
    MeshRenderer& mine = windowOf(kTestCar);
    // Same build under a name that is not the current car, to show that the tint stays with one
    // car.
    MeshRenderer& other = windowOf("Tessel");
    RunFrames(1);
    // No tint panel exists in this test, so the pick gets through because of the final true.
    ZD_UI_Glass::ApplyPickerColorToActiveGlass({0.84f, 0.21f, 0, 1}, true);
    EXPECT_EQ(mine.materials[0]->MainColor(), (Color{0.42f, 0.105f, 0.012f, 0.52f}));
    EXPECT_NE(other.materials[0]->MainColor(), mine.materials[0]->MainColor());
}

}  // namespace
}  // namespace dravelin::test
