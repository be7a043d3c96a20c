#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_screen.h"
#include "game/common/app_start_crash_detection.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

// The intro is over in a few seconds, well within the watch of a launch: the watch must see its period out in the
// menu and clear the mark there, or a launch that cannot sign in would be taken for one that crashed.
TEST(IntroScene, TheLaunchWatchOutlivesTheIntroAndClearsTheMark) {
    UiScreen::SetSize({1280, 720});
    RegisterContent();
    Scenes::Load("Intro");
    RunFrames(2);
    ASSERT_TRUE(FindFirst<AppStartCrashDetection>());
    RunUntil([] { return Scenes::Active().Name() == "DaduvazIdezOvov"; }, 30);
    ASSERT_TRUE(FindFirst<AppStartCrashDetection>()) << "the watch is not over yet";
    AppStartCrashDetection::SetIsCrashed(true);  // As a sign-in that failed leaves it.
    RunSeconds(11);                              // The watch is 10 s long.
    EXPECT_FALSE(AppStartCrashDetection::IsCrashed());
    EXPECT_FALSE(FindFirst<AppStartCrashDetection>()) << "the watch goes, with its object, once it is over";
}

}  // namespace
}  // namespace dravelin::test
