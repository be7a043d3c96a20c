/*
 * Plays the intro with clips that cannot be shown and checks that the player still reaches the
 * menu scene. BuildIntro registers that menu, wires an Intro under an inactive root and then
 * switches the root on, which sets the intro running. The tests wait for the active scene to
 * change or read the state at once. Intro::AlreadyWatched is static, so it outlives the scene and
 * decides which path the next entry takes.
 */
#include <fstream>

#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "game/front/intro.h"
#include "support/harness.h"

namespace dravelin {
namespace {

constexpr const char* kMenu = "DaduvazIdezOvov";

// `finished` counts the IntroFinished events instead of noting that one came, so an intro that
// ends twice shows up as 2.
struct IntroScene {
    Ref<Intro> intro;
    Ref<VideoPlayer> video;
    Ref<SceneObject> loading;
    int finished = 0;
};

// The first scene as its recipe builds it, with the clip named; a menu scene to load.
IntroScene BuildIntro(const std::string& clip) {
    Scenes::Register({kMenu, 1, [] { SceneObject::Create("Showroom"); }});
    IntroScene scene;
    SceneObject& root = SceneObject::Create("Intro");
    // The root stays inactive until the video, loading screen, black image and subscription are in
    // place. With AlreadyWatched set, the intro finishes during SetActive(true), so a later
    // subscription would miss the event.
    root.SetActive(false);
    VideoPlayer& video = root.AddChild("Video").Add<VideoPlayer>();
    video.SetClip(clip);
    Intro& intro = root.Add<Intro>();
    intro.videoPlayer = &video;
    intro.fakeLoadingScreen = &root.AddChild("Loading");
    intro.fakeLoadingScreen->SetActive(false);
    intro.blackImage = &root.AddChild("Black");
    intro.IntroFinished.Subscribe([counter = &scene.finished] { ++*counter; });
    scene.intro = &intro;
    scene.video = &video;
    scene.loading = intro.fakeLoadingScreen;
    root.SetActive(true);
    return scene;
}

TEST(Intro, TheBarIsTheLoadsProgressOverNineTenthsClamped) {
    // 0.45 / 0.9 gives 0.5. A progress of 1 would give about 1.11 and is held at 1, and -0.2 is
    // held at 0.
    const struct { float progress, bar; } cases[] = {{0, 0}, {0.45f, 0.5f}, {0.9f, 1}, {1, 1}, {-0.2f, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Intro::LoadingBarValue(c.progress), c.bar) << c.progress;
}

// A clip that cannot be read must not leave the player on a black screen.
TEST(Intro, AMissingClipEndsTheIntroAndLoadsTheMenu) {
    const IntroScene scene = BuildIntro("no_such_intro.ogv");
    ASSERT_TRUE(test::RunUntil([] { return Scenes::Active().Name() == kMenu; }, 5));
    EXPECT_EQ(scene.finished, 1);
    EXPECT_TRUE(Intro::AlreadyWatched);
}

// Here the file exists but holds no playable clip. The temporary stream closes at the end of its
// statement, so the bytes are on disk before BuildIntro names the path.
TEST(Intro, ADamagedClipEndsTheIntroToo) {
    const std::string path = test::BuildPath("damaged_intro_test.ogv");
    std::ofstream(path, std::ios::binary) << "OggS\x00\x02 not a clip at all";
    const IntroScene scene = BuildIntro(path);
    ASSERT_TRUE(test::RunUntil([] { return Scenes::Active().Name() == kMenu; }, 5));
    EXPECT_EQ(scene.finished, 1);
}

TEST(Intro, ASecondEntryInTheSameRunGoesStraightToTheLoadingBar) {
    // Must be set before BuildIntro, whose last step wakes the intro and makes it choose its path.
    Intro::AlreadyWatched = true;
    const IntroScene scene = BuildIntro("no_such_intro.ogv");
    EXPECT_TRUE(scene.loading->IsActiveSelf()) << "at once, before any frame";
    EXPECT_FALSE(scene.video->IsPrepared()) << "the clip is not even read";
    EXPECT_EQ(scene.finished, 1);
}

TEST(IntroTransition, LoadsTheMenuOnceItsTimeHasPassed) {
    Scenes::Register({kMenu, 1, [] { SceneObject::Create("Showroom"); }});
    SceneObject::Create("Intro").Add<IntroTransition>().IntroTimer = 3;
    test::RunSeconds(2.9);
    EXPECT_NE(Scenes::Active().Name(), kMenu);
    test::RunSeconds(0.2);
    EXPECT_EQ(Scenes::Active().Name(), kMenu);
}

}  // namespace
}  // namespace dravelin
