#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_screen.h"
#include "game/common/app_start_crash_detection.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

constexpr std::string_view kIntro = "Intro";
constexpr std::string_view kCrashedBefore = "----- Onceki";
constexpr double kPastTheWatchSeconds = 12;

// The intro is over in a moment, long before the launch's crash watch; a second intro of the same run is no launch.
TEST(IntroScene, TheCrashWatchOutlivesTheIntroAndARunHasOne) {
    UiScreen::SetSize({1280, 720});
    RegisterContent();
    LogCapture log;
    Scenes::Load(kIntro);
    RunFrames(2);
    ASSERT_TRUE(FindFirst<AppStartCrashDetection>());
    RunUntil([] { return Scenes::Active().Name() != kIntro; }, 30);
    RunSeconds(kPastTheWatchSeconds);
    EXPECT_EQ(log.Count("ÇÖKMEDİ"), 1) << "the watch ran to its end in the next scene";
    EXPECT_FALSE(AppStartCrashDetection::IsCrashed());

    Scenes::Load(kIntro);
    RunFrames(2);
    EXPECT_FALSE(FindFirst<AppStartCrashDetection>());
    RunSeconds(kPastTheWatchSeconds);
    EXPECT_FALSE(AppStartCrashDetection::IsCrashed());
    EXPECT_EQ(log.Count(kCrashedBefore), 0);
    EXPECT_EQ(log.Count("ÇÖKMEDİ"), 1);
}

}  // namespace
}  // namespace dravelin::test
