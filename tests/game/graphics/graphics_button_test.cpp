/*
 * Puts three quality buttons in one scene, with the lowest level applied, and reads each button's
 * image colour to see which is lit. A click must save its level, apply it to the engine and raise
 * the static event once, before the next frame runs. A level written straight to the database must
 * reach the engine and the colours too. The colours are refreshed by frames, so a colour check
 * follows RunFrames.
 */
#include <gtest/gtest.h>

#include "engine/render/quality.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "game/graphics/quality_settings_applier.h"
#include "game/graphics/ui_graphics_button.h"
#include "game/record/database.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

using Level = ZD_UIGraphicsButton::graphicsLevel;

ZD_UIGraphicsButton& MakeButton(const char* name, Level level) {
    SceneObject& object = SceneObject::Create(name);
    object.Add<UiImage>().color = kWhite;
    object.Add<Button>();
    ZD_UIGraphicsButton& button = object.Add<ZD_UIGraphicsButton>();
    button._graphicsLevel = level;
    return button;
}

Color Look(const ZD_UIGraphicsButton& button) {
    return button.Object().Get<UiImage>()->color;
}

TEST(GraphicsButton, TheButtonsOfTheSavedLevelLightUpAndFollowAChangeMadeElsewhere) {
    ZD_QualitySettingsApplier::ApplyQualityProfile(0, false);
    ZD_UIGraphicsButton& lowA = MakeButton("Low A", Level::Low);
    ZD_UIGraphicsButton& lowB = MakeButton("Low B", Level::Low);
    ZD_UIGraphicsButton& high = MakeButton("High", Level::High);
    int told = 0;
    // The event is static and shared by the buttons, so the count would show a second raise from
    // another button as well.
    ZD_UIGraphicsButton::OnOptionsChangedInGame.Subscribe(&high, [&] { ++told; });
    RunFrames(1);
    EXPECT_EQ(Look(lowA), ZD_UIGraphicsButton::kActiveColor);
    EXPECT_EQ(Look(lowB), ZD_UIGraphicsButton::kActiveColor);
    EXPECT_EQ(Look(high), kWhite);

    high.OnClick();
    EXPECT_EQ(Database::Instance().QualityLevel(), 2);
    // The saved level is not the engine's index, so the expected value goes through the applier's
    // mapping.
    EXPECT_EQ(Quality::Level(), ZD_QualitySettingsApplier::GetEngineQualityLevel(2));
    EXPECT_EQ(told, 1);
    RunFrames(1);
    EXPECT_EQ(Look(high), ZD_UIGraphicsButton::kActiveColor);
    EXPECT_EQ(Look(lowA), kWhite);

    // The options panel saved another level: the engine and the highlight follow on the next frame.
    Database::Instance().SetQualityLevel(1);
    RunFrames(1);
    EXPECT_EQ(Quality::Level(), ZD_QualitySettingsApplier::GetEngineQualityLevel(1));
    EXPECT_EQ(Look(high), kWhite);
}

}  // namespace
}  // namespace dravelin::test
